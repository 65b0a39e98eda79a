#pragma once

#include <cstddef>
#include <cstdint>

// The reversible per-byte scheme of embedded resources. A stored block is one marker byte followed by the
// resource's bytes: marker 0 means the bytes are plain, any other marker seeds the key stream that the
// block was combined with. The key at the marker's own position is the seed, so restoring clears the marker.
class ResourceScrambler
{
public:
    // Combines a whole stored block (marker included) with the key stream of the seed; applying it twice
    // gives the block back.
    static void toggle(unsigned char* block, size_t count, uint8_t seed) noexcept
    {
        uint8_t key = seed;
        for (size_t i = 0; i < count; ++i)
        {
            block[i] ^= key;
            key = static_cast<uint8_t>(key * 141u + 59u);
        }
    }

    // Makes the resource behind the marker plain; a plain resource is left as it is.
    static void restoreInPlace(unsigned char* marker, size_t size) noexcept
    {
        if (*marker != 0)
            toggle(marker, size + 1, *marker);
    }
};
