/*
 * Checks that UiCache parses an SVG asset at most once, counting parses with getNumParsed and
 * reporting parsed assets with contains. Each createSvg call still returns its own drawing, whose
 * colour slots can be changed apart from the others. Assets that are not SVG still count as parsed
 * and yield empty drawings, content areas come from the view box rounded to whole pixels, and a
 * drawing stays usable after its cache is destroyed. Pixel checks paint a drawing into a 40 by 40
 * image and read its centre.
 */
#include "ui/elements/UiCache.h"

#include "resources/EmbeddedResources.h"
#include "ui/elements/SvgIndexedColourSpace.h"
#include "ui/support/DrawablePixels.h"
#include "ui/support/SvgTestResource.h"

#include <gtest/gtest.h>

namespace
{
// Returns the drawing's first child as a shape; throwing when that child is missing or not a shape
// makes the test fail with a message instead of dereferencing null.
const juce::DrawableShape& firstShape(const Svg& svg)
{
    auto* shape = dynamic_cast<const juce::DrawableShape*>(svg.getChildComponent(0));
    if (shape == nullptr)
        throw std::logic_error("the drawing starts with no shape");
    return *shape;
}
} // namespace

TEST(UiCache, ParsesAnAssetOnceAndHandsOutIndependentDrawings)
{
    UiCache cache;
    const auto& knob = EmbeddedResources::gallery_knob_8a_svg;
    EXPECT_FALSE(cache.contains(knob));

    auto first = cache.createSvg(knob);
    auto second = cache.createSvg(knob);

    // Two createSvg calls for one asset cost a single parse.
    EXPECT_EQ(cache.getNumParsed(), 1);
    EXPECT_TRUE(cache.contains(knob));
    EXPECT_FALSE(cache.contains(EmbeddedResources::menu_down_1a_svg));
    EXPECT_EQ(first->getContentArea(), juce::Rectangle<int>(0, 0, 40, 40));
    EXPECT_EQ(&first->getColourSpace(), &Svg::IndexedColourSpace::SINGLE_JOIN_ALPHA());

    // Recolouring slot 0 of the first drawing changes only that drawing: the second still paints
    // its drawn grey at the centre.
    first->setColour(0, juce::Colours::red);
    EXPECT_EQ(paintDrawable(*first, 40, 40).getPixelAt(20, 20), juce::Colours::red);
    EXPECT_EQ(paintDrawable(*second, 40, 40).getPixelAt(20, 20), juce::Colour(0xff767677u));
}

TEST(UiCache, InitialColourTakesSlotZeroAndKeepsTheDrawnAlpha)
{
    UiCache cache;
    const auto& arrow = EmbeddedResources::menu_down_1a_svg;

    const auto plain = cache.createSvg(arrow);
    EXPECT_EQ(firstShape(*plain).getStrokeFill().colour, juce::Colours::black);

    const auto coloured = cache.createSvg(arrow, juce::Colour(0xff2040e0u));
    EXPECT_EQ(firstShape(*coloured).getStrokeFill().colour, juce::Colour(0xff2040e0u));
    EXPECT_EQ(firstShape(*coloured).getFill().colour.getAlpha(), 0); // "none" stays unseen
    EXPECT_EQ(coloured->getContentArea(), juce::Rectangle<int>(0, 0, 10, 6));
    EXPECT_EQ(cache.getNumParsed(), 1);
}

TEST(UiCache, AssetsThatAreNoSvgGiveEmptyDrawings)
{
    const struct
    {
        const char* description;
        std::string bytes;
    } cases[]{
        {"empty", ""},
        {"garbage", "\x01\x02 not < xml >"},
        {"declaration without a root", "<?xml version=\"1.0\"?>"},
        {"root that is no svg", "<html><body/></html>"},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.description);
        UiCache cache;
        const SvgTestResource resource("broken.8a.svg", test.bytes);

        const auto svg = cache.createSvg(resource.get(), juce::Colours::red);
        // A second request for the same broken asset, this time with no colour, must hit the
        // cache: the parse count stays at 1 even though parsing yielded nothing.
        cache.createSvg(resource.get());

        EXPECT_TRUE(svg->getContentArea().isEmpty());
        EXPECT_EQ(svg->getContentArea().getPosition(), juce::Point<int>());
        EXPECT_TRUE(svg->getTargets().empty());
        EXPECT_EQ(svg->getNumChildComponents(), 0);
        EXPECT_TRUE(cache.contains(resource.get()));
        EXPECT_EQ(cache.getNumParsed(), 1);
    }
}

TEST(UiCache, ContentAreaIsTheViewBoxRounded)
{
    UiCache cache;
    const SvgTestResource resource("box.svg",
                                   R"(<svg xmlns="http://www.w3.org/2000/svg" width="10.6" height="7.4"
        viewBox="0.4 0.6 10.6 7.4"><rect x="1" y="1" width="2" height="2"/></svg>)");

    // Each view box value rounds on its own: x 0.4 to 0, y 0.6 to 1, width 10.6 to 11 and height
    // 7.4 to 7.
    EXPECT_EQ(cache.createSvg(resource.get())->getContentArea(), juce::Rectangle<int>(0, 1, 11, 7));
}

TEST(UiCache, DrawingsOutliveTheCache)
{
    auto cache = std::make_unique<UiCache>();
    auto svg = cache->createSvg(EmbeddedResources::gallery_knob_8a_svg);
    // Destroying the cache before the drawing is used shows that the drawing holds everything it
    // needs to recolour and paint.
    cache.reset();

    svg->setColourSpace(Svg::IndexedColourSpace::EIGHT());
    svg->setColour(7, juce::Colours::red);
    EXPECT_EQ(paintDrawable(*svg, 40, 40).getPixelAt(20, 20), juce::Colours::red);
}
