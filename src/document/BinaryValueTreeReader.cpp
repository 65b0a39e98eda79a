/*
 * Parses JUCE's binary value tree form by recursive descent over a byte cursor. A tree is its type
 * name, its properties and its children; a property value is a size, a marker and a payload;
 * arrays nest further values. Every read goes through require or readCount, which check against
 * the bytes before end. Any violation throws Corrupt, which read catches together with allocation
 * failure and turns into an invalid tree.
 */
#include "document/BinaryValueTreeReader.h"

#include "services/StateDocumentLimits.h"

#include <cstring>
#include <new>

namespace
{
// The refusal that unwinds a read; it never leaves the reader.
struct Corrupt
{
};

// Value markers of juce::var's binary form.
enum Marker : std::uint8_t
{
    intMarker = 1,
    boolTrueMarker = 2,
    boolFalseMarker = 3,
    doubleMarker = 4,
    stringMarker = 5,
    int64Marker = 6,
    arrayMarker = 7,
    binaryMarker = 8,
    undefinedMarker = 9
};

void check(bool condition)
{
    if (!condition)
        throw Corrupt{};
}
} // namespace

juce::ValueTree BinaryValueTreeReader::read(void const* data, std::size_t size)
{
    // Null data, or more than the byte cap, is refused before any parsing starts.
    if (data == nullptr || size > StateDocumentLimits::maxBytes)
        return {};
    try
    {
        BinaryValueTreeReader reader(static_cast<std::uint8_t const*>(data), size);
        return reader.readTree(0);
    }
    catch (Corrupt const&)
    {
        return {};
    }
    catch (std::bad_alloc const&)
    {
        return {};
    }
}

juce::ValueTree BinaryValueTreeReader::readTree(int depth)
{
    // Every tree and every value counts toward the item cap. Property values, children and array
    // elements sit one level deeper than their owner.
    countItem(depth);
    auto const type = readString();
    check(type.isNotEmpty());
    juce::ValueTree tree{juce::Identifier(type)};

    for (auto count = readCount(); count > 0; --count)
    {
        auto const name = readString();
        check(name.isNotEmpty());
        tree.setProperty(juce::Identifier(name), readValue(depth + 1), nullptr);
    }
    for (auto count = readCount(); count > 0; --count)
        tree.appendChild(readTree(depth + 1), nullptr);
    return tree;
}

juce::var BinaryValueTreeReader::readValue(int depth)
{
    countItem(depth);
    auto const size = readCount();
    if (size == 0)
        return {};
    auto const marker = readByte();
    // The size counts the marker byte, so intMarker with size 5 leaves a 4-byte payload. readCount
    // kept the size within the bytes left, so payloadEnd never passes end.
    auto const payloadEnd = position + (size - 1);
    auto value = readTypedValue(marker, size - 1, depth);
    // Jumping to payloadEnd skips whatever the kind left unread, such as the payload of an unknown
    // or undefined marker.
    position = payloadEnd;
    return value;
}

juce::var BinaryValueTreeReader::readTypedValue(std::uint8_t marker, std::size_t payloadSize, int depth)
{
    switch (marker)
    {
    case intMarker:
        check(payloadSize == 4);
        return readLittleEndian<std::int32_t>();
    case int64Marker:
        check(payloadSize == 8);
        return static_cast<juce::int64>(readLittleEndian<std::int64_t>());
    case doubleMarker:
    {
        check(payloadSize == 8);
        auto const bits = readLittleEndian<std::uint64_t>();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    case boolTrueMarker:
    case boolFalseMarker:
        check(payloadSize == 0);
        return marker == boolTrueMarker;
    case stringMarker:
        return readText(payloadSize);
    case binaryMarker:
    {
        // payloadSize is already bounded by readValue's count check, so the copy stays inside the
        // buffer.
        juce::MemoryBlock block(position, payloadSize);
        position += payloadSize;
        return block;
    }
    case arrayMarker:
        return readArray(payloadSize, depth);
    case undefinedMarker:
        return juce::var::undefined();
    default:
        // Unknown kinds are skipped as JUCE does.
        return {};
    }
}

juce::var BinaryValueTreeReader::readArray(std::size_t payloadSize, int depth)
{
    auto const arrayEnd = position + payloadSize;
    auto const outerEnd = end;
    // Element reads see the array's payload end as the end of input, so neither their counts nor
    // their bytes can reach past it. The outer end is restored afterwards.
    end = arrayEnd;
    juce::Array<juce::var> elements;
    for (auto count = readCount(); count > 0; --count)
        elements.add(readValue(depth + 1));
    end = outerEnd;
    return elements;
}

juce::String BinaryValueTreeReader::readString()
{
    // A string with no zero byte before end is corrupt; the zero is consumed but not kept.
    auto const* terminator = static_cast<std::uint8_t const*>(std::memchr(position, 0, remaining()));
    check(terminator != nullptr);
    auto text = readText(static_cast<std::size_t>(terminator - position));
    ++position;
    return text;
}

juce::String BinaryValueTreeReader::readText(std::size_t length)
{
    require(length);
    auto const* characters = reinterpret_cast<char const*>(position);
    // A stored text ends at its zero byte, when it has one.
    auto const* terminator = static_cast<char const*>(std::memchr(characters, 0, length));
    // All length bytes are consumed even when the text stops earlier. For example, length 6
    // holding "ab", a zero and three more bytes gives "ab".
    auto const textLength =
        terminator != nullptr ? static_cast<std::size_t>(terminator - characters) : length;
    check(juce::CharPointer_UTF8::isValidString(characters, static_cast<int>(textLength)));
    position += length;
    return juce::String::fromUTF8(characters, static_cast<int>(textLength));
}

std::int64_t BinaryValueTreeReader::readCompressedInt()
{
    // The first byte holds the byte count in its low 7 bits and the sign in its top bit. Bytes
    // 0x81 0x05 read as -5, and a lone 0x00 reads as 0.
    auto const sizeByte = readByte();
    auto const byteCount = static_cast<std::size_t>(sizeByte & 0x7f);
    check(byteCount <= 4);
    require(byteCount);
    std::uint32_t magnitude = 0;
    for (std::size_t i = 0; i < byteCount; ++i)
        magnitude |= static_cast<std::uint32_t>(position[i]) << (8 * i);
    position += byteCount;
    std::int64_t const value = static_cast<std::int32_t>(magnitude);
    return (sizeByte & 0x80) != 0 ? -value : value;
}

// A count or size: never negative, and never more than the bytes left, since every counted item
// takes at least one byte.
std::size_t BinaryValueTreeReader::readCount()
{
    auto const value = readCompressedInt();
    check(value >= 0 && static_cast<std::uint64_t>(value) <= remaining());
    return static_cast<std::size_t>(value);
}

void BinaryValueTreeReader::countItem(int depth)
{
    check(depth < StateDocumentLimits::maxTreeDepth && ++items <= StateDocumentLimits::maxTreeItems);
}

std::uint8_t BinaryValueTreeReader::readByte()
{
    require(1);
    return *position++;
}

void BinaryValueTreeReader::require(std::size_t bytes) const
{
    check(bytes <= remaining());
}

template <typename T>
T BinaryValueTreeReader::readLittleEndian()
{
    require(sizeof(T));
    // Bytes are gathered in the unsigned type so the shifts stay defined, then cast back:
    // little-endian FF FF FF FF read as int32 gives -1.
    std::make_unsigned_t<T> value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        value |= static_cast<std::make_unsigned_t<T>>(position[i]) << (8 * i);
    position += sizeof(T);
    return static_cast<T>(value);
}
