#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <cstddef>
#include <cstdint>

// Reads a value tree in JUCE's binary form (juce::ValueTree::writeToStream) from untrusted bytes.
// Unlike juce::ValueTree::readFromStream it trusts no stored count: every count and size is checked
// against the bytes that remain, size, nesting and node count are capped, texts must be valid UTF-8, and
// truncated or corrupt input gives an invalid tree instead of a partial one. Bytes after the tree are
// ignored.
class BinaryValueTreeReader
{
public:
    static juce::ValueTree read(void const* data, std::size_t size);

private:
    BinaryValueTreeReader(std::uint8_t const* data, std::size_t size) : position(data), end(data + size) {}

    std::uint8_t const* position;
    std::uint8_t const* end;
    std::size_t items = 0;

    std::size_t remaining() const { return static_cast<std::size_t>(end - position); }

    juce::ValueTree readTree(int depth);
    juce::var readValue(int depth);
    juce::var readTypedValue(std::uint8_t marker, std::size_t payloadSize, int depth);
    juce::var readArray(std::size_t payloadSize, int depth);
    juce::String readString();
    juce::String readText(std::size_t length);
    std::int64_t readCompressedInt();
    std::size_t readCount();
    void countItem(int depth);
    std::uint8_t readByte();
    void require(std::size_t bytes) const;
    template <typename T>
    T readLittleEndian();
};
