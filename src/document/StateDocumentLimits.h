#pragma once

#include <cstddef>

// Bounds that keep a crafted document from exhausting memory, stack or time. Real documents are a few
// kilobytes, a dozen levels deep and packed once.
namespace StateDocumentLimits
{
// Largest document, packed or unpacked, and largest preset file.
inline constexpr std::size_t maxBytes = 16 * 1024 * 1024;
// Deepest nesting of value-tree nodes and values.
inline constexpr int maxTreeDepth = 64;
// Most nodes and values in one tree.
inline constexpr std::size_t maxTreeItems = 1 << 17;
// How often a packed document may contain another packed document.
inline constexpr int maxUnpackNesting = 4;
} // namespace StateDocumentLimits
