/*
 * Checks how WaveElement strokes its path and how WavePath::show fills that path. The fixture
 * builds a UI domain with an ElementStyles sheet registered and a two-state BoolState driving a
 * CompositeControl. It adds the wave as the control's FRONT element, styled by waveStyle with a
 * flag for thickness in the on state. Stroke width is measured from a snapshot of the whole
 * control, so the result reflects the control's current state.
 */
#include "ui/elements/WaveElement.h"

#include "state/BoolState.h"
#include "ui/UiDomainInstance.h"
#include "ui/controls/CompositeControl.h"
#include "ui/elements/ElementStyles.h"
#include "ui/elements/WavePath.h"
#include "ui/style/StyleWrapper.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace
{
class WaveElementTest : public ::testing::Test
{
protected:
    UiDomainInstance ui;
    ElementStyles& sheet = ui.registerSheet(std::make_unique<ElementStyles>());
    BoolState on{false};
    CompositeControl control{ui.services(), ValueAdapterCarrier(&on), nullptr};

    WaveElement& addWave(bool withThicknessOn)
    {
        auto* wave = new WaveElement(ui.services(),
                                     StyleWrapper(&ElementStyles::waveStyle, std::tuple{withThicknessOn}));
        control.addElement(ElementNames::FRONT, wave);
        control.hasOnState = true;
        control.setSize(40, 20);
        return *wave;
    }

    // The summed coverage of one pixel column: the stroke's width in pixels.
    float strokeWidth()
    {
        // Column 20 lies midway across the 40-wide control, away from the line's ends.
        const auto image = control.createComponentSnapshot(control.getLocalBounds(), true, 1.0f);
        float width = 0.0f;
        for (int y = 0; y < image.getHeight(); ++y)
            width += image.getPixelAt(20, y).getFloatAlpha();
        return width;
    }
};
} // namespace

TEST_F(WaveElementTest, StrokesWithTheThicknessOfTheState)
{
    auto& wave = addWave(true);
    // With an empty path nothing is drawn, so the sum is exactly 0.
    EXPECT_EQ(strokeWidth(), 0.0f);
    wave.path.startNewSubPath(0.0f, 10.0f);
    wave.path.lineTo(40.0f, 10.0f);
    wave.repaint();
    EXPECT_NEAR(strokeWidth(), 1.5f, 0.02f);
    // Index 1 turns the state on; with thickness on, the stroke grows from 1.5 to 2 pixels, within
    // 0.02 to allow for antialiasing.
    on.setIndex(1, {});
    ASSERT_EQ(control.getControlState(), ControlState::ON);
    EXPECT_NEAR(strokeWidth(), 2.0f, 0.02f);
}

TEST_F(WaveElementTest, WithoutThicknessOnTheOnStatesTakeThePlainThickness)
{
    auto& wave = addWave(false);
    wave.path.startNewSubPath(0.0f, 10.0f);
    wave.path.lineTo(40.0f, 10.0f);
    on.setIndex(1, {});
    // Here the on state keeps the 1.5-pixel stroke of the off state.
    EXPECT_NEAR(strokeWidth(), 1.5f, 0.02f);
}

TEST_F(WaveElementTest, SamplesSpanTheInnerArea)
{
    auto& wave = addWave(true);
    control.setSize(45, 26);
    std::vector<float> samples(8192, 1.0f);
    // The first half at +1 and the second at -1 make the path reach both the top and the bottom of
    // the inner area.
    std::fill(samples.begin() + 4096, samples.end(), -1.0f);
    WavePath::show(wave, samples);
    // "BASE_BORDER" 2 (unset) and "BORDERS" 1 on every side.
    const auto bounds = wave.path.getBounds();
    // For the 45 by 26 control, an inset of 3 leaves 3..23 vertically and 3..42 horizontally; the
    // right edge may fall short of 42 because the last sample lies one step before the area's end.
    EXPECT_FLOAT_EQ(bounds.getY(), 3.0f);
    EXPECT_FLOAT_EQ(bounds.getBottom(), 23.0f);
    EXPECT_FLOAT_EQ(bounds.getX(), 3.0f);
    EXPECT_LE(bounds.getRight(), 42.0f);

    // Empty samples clear the previous path.
    WavePath::show(wave, {});
    EXPECT_TRUE(wave.path.isEmpty());
}
