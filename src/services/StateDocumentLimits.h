#pragma once

#include <cstddef>

// Bounds that keep a crafted document from exhausting memory, stack or time: JUCE's parser and value trees
// file each property after a search of the others, so a document's cost grows with the square of its items.
// The product's own documents stay far below them: the default state holds 1,327 items in 21.8 KB of XML,
// the fullest (every wave at the editor's most points) 1,737 items in 30 KB, a dozen levels deep and packed
// once.
namespace StateDocumentLimits
{
// Largest document, packed or unpacked, and largest preset file.
inline constexpr std::size_t maxBytes = 1024 * 1024;
// Deepest nesting of value-tree nodes and values.
inline constexpr int maxTreeDepth = 64;
// Most nodes, values and CDATA sections in one tree.
inline constexpr std::size_t maxTreeItems = 1 << 14;
// How often a packed document may contain another packed document.
inline constexpr int maxUnpackNesting = 4;
} // namespace StateDocumentLimits
