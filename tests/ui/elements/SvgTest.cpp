/*
 * Tests how an Svg recolours its shapes. createKnob builds the eight-slot knob fixture through a
 * UiCache and sets its colour space, setColour(slot, colour) recolours the targets whose drawn
 * colour falls in that slot, and paint renders the result so pixels at the fixture's spots can be
 * checked. The tests cover single and eight-slot spaces, repeated and out-of-range slots,
 * switching back to EMPTY, copies, and the order of the list that getTargets exposes.
 */
#include "ui/elements/Svg.h"

#include "resources/EmbeddedResources.h"
#include "ui/elements/SvgIndexedColourSpace.h"
#include "ui/elements/UiCache.h"
#include "ui/support/DrawablePixels.h"
#include "ui/support/SvgTestResource.h"

#include <gtest/gtest.h>

#include <climits>

using Space = Svg::IndexedColourSpace;

namespace svg_test
{
namespace
{
// Spots of the eight-slot knob fixture, each covered by one shape only.
const juce::Point<int> pointerSpot{20, 10}; // slot 1, drawn 0xfff0f0f1
const juce::Point<int> bodySpot{8, 20};     // slot 2, drawn 0xff303230
const juce::Point<int> rimSpot{20, 2};      // slot 3, drawn 0xa0a2a1 at alpha 128
// The cap's slot: red 0x76 has bit 4, green 0x76 has bit 2 and blue 0x77 has bit 1, so 4 + 2 + 1 =
// 7.
const juce::Point<int> capSpot{20, 20};     // slot 7, drawn 0xff767677
const juce::Colour drawnPointer(0xfff0f0f1u), drawnBody(0xff303230u), drawnCap(0xff767677u);
const juce::Colour red(0xffff0000u), blue(0xff0000ffu);

class SvgTest : public ::testing::Test
{
protected:
    // Each call makes a new Svg from the cache, so every test starts from the drawn colours.
    std::unique_ptr<Svg> createKnob(const Space& space)
    {
        auto svg = cache.createSvg(EmbeddedResources::gallery_knob_8a_svg);
        svg->setColourSpace(space);
        return svg;
    }

    static juce::Image paint(const Svg& svg, float scale = 1.0f) { return paintDrawable(svg, 40, 40, scale); }

    // The rim is checked by alpha alone, as it is drawn half transparent.
    static void expectDrawnColours(const Svg& svg)
    {
        const auto image = paint(svg);
        EXPECT_EQ(pixelAt(image, pointerSpot), drawnPointer);
        EXPECT_EQ(pixelAt(image, bodySpot), drawnBody);
        EXPECT_EQ(pixelAt(image, capSpot), drawnCap);
        EXPECT_EQ(pixelAt(image, rimSpot).getAlpha(), 128);
    }

    UiCache cache;
};
} // namespace

TEST_F(SvgTest, RecolouringOneSlotLeavesTheOtherSlots)
{
    auto svg = createKnob(Space::EIGHT_JOIN_ALPHA());
    svg->setColour(1, red);
    svg->setColour(3, blue);

    for (const auto scale : {1.0f, 2.0f})
    {
        SCOPED_TRACE(scale);
        const auto image = paint(*svg, scale);
        EXPECT_EQ(pixelAt(image, pointerSpot, scale), red);
        EXPECT_EQ(pixelAt(image, capSpot, scale), drawnCap);
        EXPECT_EQ(pixelAt(image, bodySpot, scale), drawnBody);
        // The rim is drawn at alpha 128: an opaque palette colour keeps it.
        EXPECT_EQ(pixelAt(image, rimSpot, scale).getAlpha(), 128);
        EXPECT_GT(pixelAt(image, rimSpot, scale).getBlue(), 250);
    }
}

TEST_F(SvgTest, SettingASlotAgainRecoloursFromTheDrawnColours)
{
    auto svg = createKnob(Space::SINGLE_JOIN_ALPHA());
    // Two rounds with a palette alpha of 128 give the rim 128 * 128 / 255 = 64 and the opaque body
    // 128 both times, so each setColour starts from the drawn alpha. Starting from the previous
    // result would give the rim 32 in the second round.
    for (int round = 0; round < 2; ++round)
    {
        svg->setColour(0, red.withAlpha(juce::uint8(128)));
        const auto image = paint(*svg);
        EXPECT_EQ(pixelAt(image, rimSpot).getAlpha(), 64) << round;
        EXPECT_EQ(pixelAt(image, bodySpot).getAlpha(), 128) << round;
    }
}

TEST_F(SvgTest, SingleSpaceRecoloursEveryTargetWhateverTheSlot)
{
    auto svg = createKnob(Space::SINGLE());
    // Slot 3 still recolours every target in SINGLE, and without alpha joining even the
    // half-transparent rim turns opaque red.
    svg->setColour(3, red);

    const auto image = paint(*svg);
    for (const auto spot : {pointerSpot, bodySpot, capSpot, rimSpot})
        EXPECT_EQ(pixelAt(image, spot), red) << spot.toString();
}

TEST_F(SvgTest, EmptySpaceRestoresTheDrawnColours)
{
    auto svg = createKnob(Space::EIGHT());
    for (const auto slot : {1, 2, 3, 7})
        svg->setColour(slot, red);

    // EMPTY indexes no colour, so the next setColour returns every target to its drawn colour.
    svg->setColourSpace(Space::EMPTY());
    svg->setColour(5, blue);

    expectDrawnColours(*svg);
}

TEST_F(SvgTest, CopyShowsTheCurrentColoursAndRecoloursFromTheDrawnOnes)
{
    auto svg = createKnob(Space::EIGHT_JOIN_ALPHA());
    svg->setColour(1, red);
    svg->setColour(7, blue);

    // createCopy returns a base pointer, and the cast must succeed for the copy to be an Svg at
    // all.
    std::unique_ptr<Svg> copy(dynamic_cast<Svg*>(svg->createCopy().release()));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(&copy->getColourSpace(), &Space::EIGHT_JOIN_ALPHA());
    EXPECT_EQ(copy->getContentArea(), svg->getContentArea());
    const auto copied = paint(*copy);
    EXPECT_EQ(pixelAt(copied, pointerSpot), red);
    EXPECT_EQ(pixelAt(copied, capSpot), blue);

    // Resetting the copy leaves the original red at the pointer, so the two do not share targets.
    copy->setColourSpace(Space::EMPTY());
    copy->setColour(0, red);
    expectDrawnColours(*copy);
    EXPECT_EQ(pixelAt(paint(*svg), pointerSpot), red);
}

TEST_F(SvgTest, SlotOutsideTheEightSlotPaletteRecoloursNothing)
{
    auto svg = createKnob(Space::EIGHT());
    // Negative slots, 8 and both int limits all fall outside slots 0 to 7.
    for (const auto slot : {-1, 8, INT_MAX, INT_MIN})
        svg->setColour(slot, red);

    expectDrawnColours(*svg);
}

TEST(SvgTargets, EveryGradientStopThenPlainFillsAndStrokesDepthFirst)
{
    const SvgTestResource resource("targets.1.svg", R"svg(
<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" viewBox="0 0 20 10">
  <defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#ff0000"/><stop offset="0.5" stop-color="#00ff00"/><stop offset="1" stop-color="#0000ff"/>
  </linearGradient></defs>
  <rect x="0" y="0" width="10" height="10" fill="url(#g)" stroke="#123456" stroke-width="1"/>
  <g><rect x="10" y="0" width="10" height="10" fill="none" stroke="url(#g)" stroke-width="1"/></g>
</svg>)svg");
    UiCache cache;
    auto svg = cache.createSvg(resource.get());

    const auto& targets = svg->getTargets();
    // There are five targets: the three gradient stops with their stop indices, then the stroke
    // colour 0xff123456 and a transparent black entry, both with stop index -1.
    ASSERT_EQ(targets.size(), 5u);
    const juce::uint32 drawn[]{0xffff0000u, 0xff00ff00u, 0xff0000ffu, 0xff123456u, 0x00000000u};
    const int stops[]{0, 1, 2, -1, -1};
    for (size_t i = 0; i < targets.size(); ++i)
    {
        EXPECT_EQ(targets[i].drawnColour.getARGB(), drawn[i]) << i;
        EXPECT_EQ(targets[i].stopIndex, stops[i]) << i;
    }

    svg->setColourSpace(Space::SINGLE());
    svg->setColour(0, juce::Colours::white);
    // A stop target points at its ColourGradient and a plain target at a Colour, so each cast
    // follows stopIndex.
    const auto* gradient = static_cast<const juce::ColourGradient*>(targets[0].target);
    for (int stop = 0; stop < 3; ++stop)
        EXPECT_EQ(gradient->getColour(stop), juce::Colours::white) << stop;
    EXPECT_EQ(*static_cast<const juce::Colour*>(targets[3].target), juce::Colours::white);
}
} // namespace svg_test
