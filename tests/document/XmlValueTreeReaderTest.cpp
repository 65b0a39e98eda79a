/*
 * Tests that the XML reader turns text into a juce::ValueTree, with elements as nodes and
 * attributes as text properties. Malformed or too deeply nested input must give an invalid tree.
 * Input is passed as a pointer and a length, so the cases can hold zero bytes and a null pointer.
 */
#include "document/XmlValueTreeReader.h"

#include "services/StateDocumentLimits.h"

#include <gtest/gtest.h>

namespace
{
juce::ValueTree read(std::string const& text)
{
    return XmlValueTreeReader::read(text.data(), text.size());
}

// Builds depth nested n elements. Each level has a '>' inside a quoted attribute, a comment
// holding tag-like text, and an empty e child. The depth check only passes if neither the quoted
// '>' nor the comment is read as markup.
std::string nested(int depth)
{
    std::string open, close;
    for (int i = 0; i < depth; ++i)
    {
        open += "<n a=\"x>y\"><!-- <c> --><e/>";
        close += "</n>";
    }
    return "<?xml version=\"1.0\"?>" + open + close;
}
} // namespace

TEST(XmlValueTreeReader, ReadsElementsAsNodesAndAttributesAsTextProperties)
{
    auto const tree =
        read("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n"
             "<PluginState ProgramName=\"K\xc3\xb6nig\"><int id=\"mix\" value=\"3\"/></PluginState>");

    ASSERT_TRUE(tree.isValid());
    EXPECT_EQ(tree.getType().toString(), "PluginState");
    // The attribute bytes are read as UTF-8, so the property equals the same bytes decoded through
    // CharPointer_UTF8.
    EXPECT_EQ(tree["ProgramName"].toString(), juce::String(juce::CharPointer_UTF8("K\xc3\xb6nig")));
    EXPECT_EQ(tree.getChild(0)["value"].toString(), "3");
}

TEST(XmlValueTreeReader, StopsAtAZeroByte)
{
    // 28 bytes: the header and '<a/>' fill 25, followed by the zero byte and an unclosed '<b' that
    // the reader must not reach.
    auto const text = std::string("<?xml version=\"1.0\"?><a/>\0<b", 28);

    EXPECT_EQ(read(text).getType().toString(), "a");
}

TEST(XmlValueTreeReader, RefusesBrokenTextAndNestingBeyondTheLimit)
{
    // Exactly maxTreeDepth levels are accepted, and one more is refused.
    EXPECT_TRUE(read(nested(StateDocumentLimits::maxTreeDepth)).isValid());
    EXPECT_FALSE(read(nested(StateDocumentLimits::maxTreeDepth + 1)).isValid());
    // The refused cases are 200000 open brackets, a malformed byte sequence in an attribute, a
    // mismatched closing tag, a document type that declares an entity, junk inside a tag, and a
    // null pointer with a nonzero length.
    EXPECT_FALSE(read(std::string(200000, '<')).isValid());
    EXPECT_FALSE(read("<?xml version=\"1.0\"?><a b=\"\xc3\x28\"/>").isValid());
    EXPECT_FALSE(read("<?xml version=\"1.0\"?><a><b></a>").isValid());
    EXPECT_FALSE(read("<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>").isValid());
    EXPECT_FALSE(read("<?xml version=\"1.0\"?><a><b/x<?pi?>text</a>").isValid());
    EXPECT_FALSE(XmlValueTreeReader::read(nullptr, 5).isValid());
}
