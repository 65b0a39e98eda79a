#pragma once

#include <cstdint>

// The product's legacy program record: one version, of a fixed body size.
struct DocumentConverter
{
    static constexpr std::uint32_t legacyVersion = 0;
    static constexpr int bodySize = 7804;
};
