#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

// The 160-byte big-endian bank header in front of the state document of a preset file: "CcnK", the
// byte size after that field, "FBCh", format version 1, the plugin id "QDW7", the plugin version, one
// program, 128 reserved zero bytes and the chunk size.
class FxpHeader
{
public:
    static constexpr std::size_t size = 160;
    // Where the chunk size is stored: in this bank layout, and in the single-program layout.
    static constexpr std::size_t bankChunkSizePosition = 156;
    static constexpr std::size_t programChunkSizePosition = 56;

    static juce::MemoryBlock create(std::uint32_t documentLength);
};
