#pragma once

#include "resources/EmbeddedResource.h"

#include <algorithm>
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
        std::vector<unsigned char> block(bytes.size() + 1, 0); // the first 0: plain, not scrambled
        std::copy(bytes.begin(), bytes.end(), block.begin() + 1);
        return block;
    }

    std::vector<unsigned char> stored;
    EmbeddedResource resource;
};
