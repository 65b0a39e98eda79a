#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <string_view>

// A named block of bytes that the program carries in its image. The records are defined by the build's
// generated resources/EmbeddedResources.h; constructing one (at load, before any plugin instance exists)
// restores its bytes in place.
struct EmbeddedResource
{
    // `stored` is the marker byte followed by `byteCount` bytes, scrambled or plain.
    EmbeddedResource(const char* fileName, unsigned char* stored, int32_t byteCount);

    std::string_view bytes() const noexcept { return {data, static_cast<size_t>(size)}; }

    const juce::String name;
    const char* const data;
    const int32_t size;
};
