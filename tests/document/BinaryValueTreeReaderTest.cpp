/*
 * Tests for BinaryValueTreeReader against the byte layout that juce::ValueTree::writeToStream
 * produces. They check that it reads JUCE's own output exactly and refuses every truncation of it.
 * They check that it ignores bytes after a complete tree. They check that it refuses byte strings
 * with impossible counts, sizes, int widths or text, named by each case label. They also check
 * that it keeps the nesting depth and node count within the caps in StateDocumentLimits.
 */
#include "document/BinaryValueTreeReader.h"

#include "document/DocumentTestTrees.h"
#include "services/StateDocumentLimits.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
juce::ValueTree readBytes(std::string const& bytes)
{
    // Feeds the string's own buffer and length, so embedded zero bytes count as data.
    return BinaryValueTreeReader::read(bytes.data(), bytes.size());
}

// A node with one property whose value bytes (size and payload) are given.
std::string nodeWithValue(std::string const& valueBytes)
{
    // The fixed prefix and the closing byte stay the same in every case, so each crafted case
    // differs only in the value bytes in between.
    return std::string("n\0\x01p\0", 5) + valueBytes + std::string("\0", 1);
}
} // namespace

TEST(BinaryValueTreeReader, ReadsWhatJuceWritesWithEveryValueKind)
{
    auto const tree = makeDocumentTestTree();
    auto const bytes = toBinary(tree);

    auto const read = BinaryValueTreeReader::read(bytes.getData(), bytes.getSize());

    EXPECT_TRUE(read.isEquivalentTo(tree));
    // The void value must come back as void, not as some other kind.
    EXPECT_TRUE(read.getChildWithName("values")["nothing"].isVoid());
}

TEST(BinaryValueTreeReader, RefusesEveryTruncationOfADocument)
{
    auto const bytes = toBinary(makeDocumentTestTree());

    // Every prefix, from 0 bytes up to one byte short of the whole document, must give an invalid
    // tree; the streamed size names the prefix that failed.
    for (size_t size = 0; size < bytes.getSize(); ++size)
        EXPECT_FALSE(BinaryValueTreeReader::read(bytes.getData(), size).isValid()) << size;
    // A null buffer is refused even when it claims a nonzero size.
    EXPECT_FALSE(BinaryValueTreeReader::read(nullptr, 10).isValid());
}

TEST(BinaryValueTreeReader, IgnoresBytesAfterTheTree)
{
    auto bytes = toBinary(makeDocumentTestTree());
    bytes.append("junk", 4);

    // A complete tree followed by extra bytes still reads as valid.
    EXPECT_TRUE(BinaryValueTreeReader::read(bytes.getData(), bytes.getSize()).isValid());
}

TEST(BinaryValueTreeReader, RefusesCraftedCountsAndSizes)
{
    struct Case
    {
        char const* what;
        std::string bytes;
    };
    std::string const maxInt("\x04\xff\xff\xff\x7f", 5);
    Case const cases[] = {
        {"empty type", std::string("\0\0\0", 3)},
        {"property count beyond the data", std::string("n\0", 2) + maxInt + std::string("\0", 1)},
        {"child count beyond the data", std::string("n\0\0", 3) + maxInt},
        {"negative child count", std::string("n\0\0\x81\x01", 5)},
        {"compressed int of five bytes", std::string("n\0\x05\x01\x00\x00\x00\x00\0", 9)},
        {"value size beyond the data", nodeWithValue(maxInt + "\x08")},
        {"string size beyond the data", nodeWithValue(std::string("\x01\x20\x05", 3) + "ab")},
        {"array count beyond its bytes", nodeWithValue(std::string("\x01\x03\x07\x01\x05", 5))},
        {"int of three bytes", nodeWithValue(std::string("\x01\x04\x01\x01\x02\x03", 6))},
        {"bool with a payload", nodeWithValue(std::string("\x01\x02\x02\x00", 4))},
        {"invalid UTF-8 in a text", nodeWithValue(std::string("\x01\x04\x05\xc3\x28\0", 6))},
        {"invalid UTF-8 in a type", std::string("\xff\xfe\0\0\0", 5)},
        {"empty property name", std::string("n\0\x01\x01\0\x01\x01\x02\0", 9)},
    };

    for (auto const& c : cases)
        EXPECT_FALSE(readBytes(c.bytes).isValid()) << c.what;
}

TEST(BinaryValueTreeReader, CapsNestingDepth)
{
    // Builds a chain of `depth` nodes that counts the root, so depth 3 gives root, child and
    // grandchild.
    auto nested = [](int depth)
    {
        juce::ValueTree root{"n"};
        auto node = root;
        for (int i = 1; i < depth; ++i)
        {
            juce::ValueTree child{"n"};
            node.appendChild(child, nullptr);
            node = child;
        }
        return toBinary(root);
    };
    auto const deepest = nested(StateDocumentLimits::maxTreeDepth);
    auto const tooDeep = nested(StateDocumentLimits::maxTreeDepth + 1);

    // Exactly maxTreeDepth levels pass and one more level fails, which pins the cap to an
    // inclusive limit.
    EXPECT_TRUE(BinaryValueTreeReader::read(deepest.getData(), deepest.getSize()).isValid());
    EXPECT_FALSE(BinaryValueTreeReader::read(tooDeep.getData(), tooDeep.getSize()).isValid());

    // Arrays inside arrays count as nesting too: each level is an array holding the level inside it.
    std::string value(1, '\0');
    // Each round wraps the previous value as the single element of a new array value, so after
    // 1000 rounds the value is nested 1000 arrays deep, far beyond the depth cap.
    for (int i = 0; i < 1000; ++i)
    {
        auto const payload = std::string("\x01\x01", 2) + value;
        // The size covers the array marker byte added in front of the payload, hence the +1.
        auto const size = static_cast<juce::uint32>(payload.size() + 1);
        value =
            std::string("\x04", 1) + std::string(reinterpret_cast<char const*>(&size), 4) + "\x07" + payload;
    }
    EXPECT_FALSE(readBytes(nodeWithValue(value)).isValid());
}

TEST(BinaryValueTreeReader, CapsTheNumberOfNodes)
{
    // The root counts as a node: with maxTreeItems - 1 children the tree has exactly maxTreeItems
    // nodes and passes, and one more child makes it fail.
    auto wide = [](size_t children)
    {
        juce::ValueTree root{"n"};
        for (size_t i = 0; i < children; ++i)
            root.appendChild(juce::ValueTree{"c"}, nullptr);
        return toBinary(root);
    };
    auto const allowed = wide(StateDocumentLimits::maxTreeItems - 1);
    auto const tooMany = wide(StateDocumentLimits::maxTreeItems);

    EXPECT_TRUE(BinaryValueTreeReader::read(allowed.getData(), allowed.getSize()).isValid());
    EXPECT_FALSE(BinaryValueTreeReader::read(tooMany.getData(), tooMany.getSize()).isValid());
}
