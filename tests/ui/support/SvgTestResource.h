#pragma once

#include "resources/EmbeddedResource.h"

#include <string>
#include <vector>

// An embedded resource made from bytes in a test, with the name that chooses its colour space.
class SvgTestResource
{
public:
    SvgTestResource(const char* name, const std::string& bytes)
        : stored(makeStored(bytes)), resource(name, stored.data(), static_cast<int32_t>(bytes.size()))
    {
    }

    const EmbeddedResource& get() const noexcept { return resource; }

private:
    static std::vector<unsigned char> makeStored(const std::string& bytes)
    {
        std::vector<unsigned char> block{0}; // plain, not scrambled
        block.insert(block.end(), bytes.begin(), bytes.end());
        return block;
    }

    std::vector<unsigned char> stored;
    EmbeddedResource resource;
};
