/*
 * Checks that an embedded resource, stored as one marker byte followed by its content, reads as
 * plain bytes once an EmbeddedResource is built over it. Building the resource restores the
 * content in place and clears the marker, and reads stop at the given size. The last two tests
 * load the real text table and help drawing, and render the drawing through UiCache in a single
 * colour.
 */
#include "resources/EmbeddedResource.h"
#include "resources/EmbeddedResources.h"
#include "resources/ResourceScrambler.h"
#include "ui/elements/SvgIndexedColourSpace.h"
#include "ui/elements/UiCache.h"
#include "ui/support/DrawablePixels.h"

#include <gtest/gtest.h>

#include <array>

namespace
{
// Builds "plain" behind a zero marker byte and runs it through the scrambler with the given seed;
// the test below relies on the marker then holding the seed.
std::array<unsigned char, 6> storedForm(uint8_t seed)
{
    std::array<unsigned char, 6> block{0, 'p', 'l', 'a', 'i', 'n'};
    ResourceScrambler::toggle(block.data(), block.size(), seed);
    return block;
}
} // namespace

TEST(EmbeddedResource, RestoresAScrambledResourceInPlaceOnce)
{
    auto stored = storedForm(0x5A);
    ASSERT_EQ(stored[0], 0x5A);
    ASSERT_NE(std::string(stored.begin() + 1, stored.end()), "plain");

    // Building the resource restores the bytes in place: data points one past the marker, and the
    // marker drops to zero.
    const EmbeddedResource resource("knob_top.8a.svg", stored.data(), 5);
    EXPECT_EQ(resource.name, "knob_top.8a.svg");
    EXPECT_EQ(resource.data, reinterpret_cast<const char*>(stored.data() + 1));
    EXPECT_EQ(stored[0], 0);
    EXPECT_EQ(resource.bytes(), "plain");

    // With the marker already zero, another restore leaves the content as it is, so restoring
    // happens once.
    ResourceScrambler::restoreInPlace(stored.data(), 5);
    EXPECT_EQ(resource.bytes(), "plain");
}

TEST(EmbeddedResource, UsesAPlainResourceAsStored)
{
    std::array<unsigned char, 6> stored{0, 'p', 'l', 'a', 'i', 'n'};
    const EmbeddedResource resource("background.svg", stored.data(), 5);
    EXPECT_EQ(resource.bytes(), "plain");
}

TEST(EmbeddedResource, ReadsNoFurtherThanItsSize)
{
    std::array<unsigned char, 8> stored{0, 'a', 'b', 'c', 'X', 'Y', 'Z', 0};
    // Size 3 stops the read before 'X', though the block holds more.
    const EmbeddedResource resource("texts.txt", stored.data(), 3);
    EXPECT_EQ(resource.bytes(), "abc");
}

TEST(EmbeddedResource, TheTextTableIsPlainAfterLoading)
{
    const auto& table = EmbeddedResources::texts_txt;
    EXPECT_EQ(table.name, "texts.txt");
    // Index -1 reads the marker byte just before the data; zero means the content is already
    // plain.
    EXPECT_EQ(table.data[-1], 0);
    ASSERT_GT(table.size, 0);
    EXPECT_TRUE(table.bytes().starts_with("# "));
    EXPECT_NE(table.bytes().find("\nloadPresetSuccess\n"), std::string_view::npos);
}

TEST(EmbeddedResource, TheHelpDrawingIsEmbeddedAndLoadsInOneColour)
{
    const auto& help = EmbeddedResources::help_svg;
    EXPECT_EQ(help.name, "help.svg");
    EXPECT_EQ(help.data[-1], 0);
    EXPECT_TRUE(help.bytes().starts_with("<svg"));

    UiCache cache;
    auto drawing = cache.createSvg(help);
    EXPECT_EQ(drawing->getContentArea(), juce::Rectangle<int>(0, 0, 20, 20));
    drawing->setColourSpace(Svg::IndexedColourSpace::SINGLE_JOIN_ALPHA());
    drawing->setColour(0, juce::Colours::red);

    const auto image = paintDrawable(*drawing, 20, 20);
    // (10, 1) lies near the top middle, on the ring, while (4, 10) lies inside the ring, left of
    // the glyph.
    const auto ring = image.getPixelAt(10, 1);
    EXPECT_GT(ring.getAlpha(), 128);
    EXPECT_EQ(ring.withAlpha(1.0f), juce::Colours::red);
    EXPECT_EQ(image.getPixelAt(4, 10).getAlpha(), 0) << "inside the ring, beside the question mark";
}
