#include "services/XmlDocumentGuard.h"

#include "document/DocumentTestTrees.h"
#include "services/StateDocumentLimits.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace
{
std::string const declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

std::string repeated(std::string const& text, int times)
{
    std::string result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

bool admits(std::string const& text)
{
    return XmlDocumentGuard::admits(text);
}

// Elements on the longest chain from the root to a leaf.
int depthOf(juce::XmlElement const& element)
{
    int deepest = 0;
    for (auto const* child : element.getChildIterator())
        deepest = std::max(deepest, depthOf(*child));
    return deepest + 1;
}
} // namespace

TEST(XmlDocumentGuard, AdmitsWhatJuceWritesForAValueTree)
{
    auto tree = makeDocumentTestTree();
    tree.setProperty("marks", "<\"a\" & 'b'>\n\t\x01", nullptr);
    auto const text = tree.toXmlString();

    EXPECT_TRUE(admits(text.toStdString()));
    EXPECT_TRUE(
        admits(declaration + "<!-- c --><a x='1'y = \"&AMP;&#10;&#x1F600;\"><![CDATA[<b>]]>t &lt;<b/></a>"));
    // Files written before may hold an encoded surrogate, which JUCE reads and writes: they stay readable.
    EXPECT_TRUE(admits(declaration + "<a n=\"/tmp/\xED\xA0\x80\"/>"));
}

// Each of these made JUCE's parser nest far deeper than a count that took the tag apart another way, or
// would be read by it as something other than the text shows: an overlong UTF-8 sequence is a '<' or a
// '>' to its decoder.
TEST(XmlDocumentGuard, RefusesTagsAndTextTheParserWouldReadAnotherWay)
{
    auto const deep = repeated("<b>", 1000);
    std::string const refused[]{
        declaration + "<PluginState v=\"4\"><c\"x>" + deep,
        declaration + "<PluginState v=\"4\"><c x=y'>" + deep,
        declaration + "<a><c x=\"1\" y>" + deep,
        declaration + "<a x=\"&#x\"/>" + deep + "\"",
        declaration + "<a>&" + deep + ";</a>",
        declaration + "<a>&unknown;</a>",
        declaration + "<a>&#12345678901234;</a>",
        declaration + "<a>&#x41",
        declaration + "<a>" +
            repeated("\xc0\xbc"
                     "b>",
                     1000) +
            "</a>",
        declaration + "<a>\xc0\xbc"
                      "b></a>&#x41",
        declaration + "<a>\xc1\xbc"
                      "b></a>",
        declaration + "<a>\xe0\x80\xbc"
                      "b></a>",
        declaration + "<a>\xf0\x80\x80\xbc"
                      "b></a>",
        declaration + "<a>\xc0\x80</a>",
        declaration + "<a><?pi?>text</a>",
        "<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>",
        declaration + "< a/>",
        declaration + "<a <!-- c --> x=\"1\"/>",
        declaration + "<a/ >",
        declaration + "<a><!x></a>",
        declaration + "<a>< b/></a>",
        declaration + "text<a/>",
        declaration + "<a><!-- never closed </a>",
        declaration + "<a><![CDATA[ never closed </a>",
        declaration + "<a x=\"never closed/>",
        declaration + "<a></a",
        declaration + "<a><b/>",
        declaration,
        "",
    };
    for (auto const& text : refused)
        EXPECT_FALSE(admits(text)) << text.substr(0, 80);
}

// The parser appends the number of a character reference as it is: beyond U+10FFFF (or cut to 32 bits) it
// makes a text no UTF-8 reader takes back, a surrogate one that is no character.
TEST(XmlDocumentGuard, AdmitsOnlyCharacterReferencesToUnicodeScalarValues)
{
    for (std::string const reference : {"&#x10FFFF;", "&#1114111;", "&#xD7FF;", "&#xE000;", "&#0065;"})
    {
        EXPECT_TRUE(admits(declaration + "<a n=\"" + reference + "\">" + reference + "</a>")) << reference;
    }
    for (std::string const reference :
         {"&#x110000;", "&#xFFFFFFFF;", "&#1114112;", "&#100000000000;", "&#xD800;", "&#57343;"})
    {
        EXPECT_FALSE(admits(declaration + "<a n=\"" + reference + "\"/>")) << reference;
        EXPECT_FALSE(admits(declaration + "<a>" + reference + "</a>")) << reference;
    }
}

// The preference files carry a document type, which the parser skips by balancing '<' and '>'.
TEST(XmlDocumentGuard, AdmitsADocumentTypeTheParserSkipsWhole)
{
    std::string const plist = "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"x.dtd\">\n"
                              "<plist version=\"1.0\">\n<dict>\n\t<key>Scaling</key>\n</dict>\n</plist>\n";

    EXPECT_TRUE(admits(declaration + plist));
    EXPECT_TRUE(admits(declaration + "<!-- c -->\n<!DOCTYPE a [<!ELEMENT a ANY>]>\n<!-- d --><a/>"));
    EXPECT_FALSE(admits(declaration + "<!DOCTYPE a [<!ELEMENT a ANY>]\n<a/>"));
    EXPECT_FALSE(admits(declaration + "<!DOCTYPE a><!DOCTYPE a><a/>"));
}

TEST(XmlDocumentGuard, HoldsDocumentsToTheTreeLimits)
{
    auto const nested = [](int depth)
    { return declaration + repeated("<n a=\"x>y\"><!-- <c> --><e/>", depth) + repeated("</n>", depth); };
    // Every element, attribute and CDATA section is an item.
    auto const wide = [](std::string const& item, std::size_t items)
    { return declaration + "<a x=\"1\">" + repeated(item, static_cast<int>(items) - 2) + "</a>"; };

    EXPECT_TRUE(admits(nested(StateDocumentLimits::maxTreeDepth)));
    EXPECT_FALSE(admits(nested(StateDocumentLimits::maxTreeDepth + 1)));
    for (std::string const item : {"<e/>", "<![CDATA[]]>", "t<![CDATA[c]]>"})
    {
        EXPECT_TRUE(admits(wide(item, StateDocumentLimits::maxTreeItems))) << item;
        EXPECT_FALSE(admits(wide(item, StateDocumentLimits::maxTreeItems + 1))) << item;
    }
}

// Documents stitched from the pieces the parser treats specially: whatever the guard admits, JUCE reads
// without an error and no deeper than the limit (plus a childless element at the bottom).
TEST(XmlDocumentGuard, WhatItAdmitsJuceReadsWhollyAndWithinTheDepthLimit)
{
    std::vector<std::string> const pieces{"<b>",      "<b>",       "<b>", "</b>",  "</b>", "<e/>", "<c\"x>",
                                          "<c x=y'>", "<d x=\"",   "\"",  "'",     "/>",   ">",    "<!--",
                                          "-->",      "<![CDATA[", "]]>", "&",     ";",    "&lt;", "&#60;",
                                          " ",        "x",         "<",   "<?p?>", "="};
    std::mt19937 random(42);
    std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
    int admitted = 0;
    for (int run = 0; run < 20000; ++run)
    {
        std::string text = declaration + "<r>";
        for (int i = 0; i < 120; ++i)
            text += pieces[piece(random)];
        text += repeated("</b>", 130) + "</r>";
        if (!admits(text))
            continue;
        ++admitted;
        auto const xml = juce::XmlDocument::parse(text);
        ASSERT_NE(xml, nullptr) << text;
        EXPECT_LE(depthOf(*xml), StateDocumentLimits::maxTreeDepth + 1) << text;
    }
    EXPECT_GT(admitted, 100);
}
