/*
 * Checks how WavePhaseSlider places its end line and grab tab from the Wave3 one-shot end phase,
 * and which pixels it paints. It also covers where the slider accepts the mouse, how style borders
 * narrow its travel, and how far it moves the pointer back after a drag. Each test writes the
 * phase through the state's modifier and reads the slider's geometry, hit test or painted image at
 * the 381 by 179 size set in the fixture.
 */
#include "wave_editor/WavePhaseSlider.h"

#include "document/PluginState.h"
#include "ui/PaintedImage.h"
#include "ui/UiDomainInstance.h"
#include "ui/style/Attributes.h"

#include <gtest/gtest.h>

namespace
{
namespace Phase = Attributes::WavePhaseSlider;

// Three distinct pure colours, so each painted pixel shows which style attribute drew it.
juce::Colour const marker{0xFFFF0000};
juce::Colour const markerBack{0xFF0000FF};
juce::Colour const overlay{0xFF00FF00};

class WavePhaseSliderTest : public ::testing::Test
{
protected:
    WavePhaseSliderTest()
    {
        slider.setVariants({AttributeList{
            {Phase::MARKER, marker}, {Phase::MARKER_BACK, markerBack}, {Phase::OVERLAY, overlay}}});
        slider.setBounds(0, 0, 381, 179);
    }

    void setPhase(float value) { phase.getModifier().setValue(value, StateUpdateContext{}); }

    // ui must be declared first: phase refers into ui's document and slider wraps phase, and
    // members are built in declaration order.
    UiDomainInstance ui;
    FloatState& phase = ui.instance.uiDocument().oneShotEndPhase[Defs::WaveId::Wave3];
    WavePhaseSlider slider{ui.services(), ValueAdapterCarrier(&phase)};
};
} // namespace

TEST_F(WavePhaseSliderTest, TheEndLineAndTheTabFollowThePhaseFromOneTenthOn)
{
    struct Case
    {
        float phase;
        int line;
    };
    // The expected end column is the phase times the width 381, truncated, and held at its
    // one-tenth value below 0.1. For example, 0.5 gives 190.5, so the end is 190 and the line is
    // column 189; 0.984375 gives 375.04, so 375; 0 and 0.05 keep the 38 of 0.1.
    for (auto const& c : {Case{0.0f, 37}, Case{0.05f, 37}, Case{0.1f, 37}, Case{0.5f, 189},
                          Case{0.984375f, 374}, Case{1.0f, 380}})
    {
        SCOPED_TRACE(c.phase);
        setPhase(c.phase);
        EXPECT_EQ(slider.getEndPosition() - 1, c.line);
        EXPECT_EQ(slider.getTabBounds(), juce::Rectangle<int>(c.line - 19, 13, 19, 16));
        EXPECT_EQ(phase.getValue(), c.phase);

        auto const image = PaintedImage::of(slider);
        EXPECT_EQ(image.getPixelAt(c.line, 100), marker);
        EXPECT_EQ(image.getPixelAt(c.line, 5), marker);
        EXPECT_EQ(image.getPixelAt(c.line - 10, 20), markerBack);
        EXPECT_EQ(image.getPixelAt(c.line - 19 + 5, 20), marker); // a grip line
        // Left of the line and below the tab nothing is painted; right of the line the overlay
        // covers the rest, checked only while a column remains past the line at 380.
        EXPECT_EQ(image.getPixelAt(c.line - 10, 100), juce::Colour());
        if (c.line < 380)
        {
            EXPECT_EQ(image.getPixelAt(c.line + 1, 100), overlay);
        }
    }
}

TEST_F(WavePhaseSliderTest, OnlyTheTabIsGrabbed)
{
    setPhase(0.5f);
    struct Case
    {
        int x, y;
        bool hit;
    };
    // With the tab at columns 170 to 188 and rows 13 to 28, the cases probe two opposite corners
    // and one step past each side.
    for (auto const& c :
         {Case{170, 13, true}, Case{188, 28, true}, Case{189, 20, false}, Case{169, 20, false},
          Case{180, 12, false}, Case{180, 29, false}, Case{188, 100, false}})
    {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(slider.hitTest(c.x, c.y), c.hit);
    }
}

TEST_F(WavePhaseSliderTest, WithoutWidthTheTabLiesOutOfReach)
{
    setPhase(0.5f);
    // Zero width puts the end at 0, so the line is at column -1 and the tab starts 19 further
    // left, at -20, wholly outside the component.
    slider.setBounds(0, 0, 0, 179);

    EXPECT_EQ(slider.getTabBounds().getX(), -20);
    EXPECT_FALSE(slider.hitTest(0, 20));
}

TEST_F(WavePhaseSliderTest, BordersOfTheStyleNarrowTheTravel)
{
    // BorderSize takes top, left, bottom, right: 10 on the left and 11 on the right leave 381
    // minus 21, so 360 columns from x 10; phase 1 then ends at 10 plus 360, which is 370.
    slider.setVariants({AttributeList{{Phase::BORDERS, juce::BorderSize<float>(0.0f, 10.0f, 0.0f, 11.0f)}}});
    setPhase(1.0f);

    EXPECT_EQ(slider.getInner(), juce::Rectangle<float>(10.0f, 0.0f, 360.0f, 179.0f));
    EXPECT_EQ(slider.getEndPosition(), 370);
}

namespace
{
// Re-exports protected members so a movement can be started and a return position asked for
// without real mouse events.
class PressedSlider : public WavePhaseSlider
{
public:
    using WavePhaseSlider::adjustReturnPosition;
    using WavePhaseSlider::movementStarted;
    using WavePhaseSlider::WavePhaseSlider;
};
} // namespace

TEST_F(WavePhaseSliderTest, ThePointerComesBackOnTheTabWhereItWasPressed)
{
    PressedSlider pressed{ui.services(), ValueAdapterCarrier(&phase)};
    pressed.setBounds(0, 0, 381, 179);
    struct Case
    {
        float atPress, atRelease;
        int shift;
    };
    // The end line moves from column 190 to 285; below 0.1 it stays at 38.
    for (auto const& c : {Case{0.5f, 0.75f, 95}, Case{0.05f, 0.02f, 0}, Case{0.02f, 0.5f, 152}})
    {
        SCOPED_TRACE(c.atPress);
        setPhase(c.atPress);
        // Per the cases, the returned x is shifted by how far the end column moved between
        // movementStarted and adjustReturnPosition, and y is kept.
        pressed.movementStarted();
        setPhase(c.atRelease);
        juce::Point<float> where{180.0f, 20.0f};
        pressed.adjustReturnPosition(where);
        EXPECT_EQ(where, juce::Point<float>(180.0f + static_cast<float>(c.shift), 20.0f));
    }
}
