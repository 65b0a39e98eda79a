#pragma once

#include <juce_core/juce_core.h>

#include <optional>

// Unpacks one complete zlib stream (RFC 1950). JUCE's decompressor cannot tell a finished stream from
// a broken or cut one, so this talks to zlib itself.
class ZlibInflater
{
public:
    // The unpacked bytes; nothing when the stream is corrupt, ends early, or unpacks to more than
    // maxBytes. Bytes after the end of the stream are ignored.
    static std::optional<juce::MemoryBlock> inflate(void const* data, std::size_t size, std::size_t maxBytes);
};
