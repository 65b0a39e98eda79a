/*
 * Tests FlipControl, whose click steps the ValueAdapter it was given in the document the UI edits;
 * the audio document sees the change only after the instance runs a block. The fixture prepares
 * the instance at 48000 before each test and gives every control a 40 by 20 size, so clicks at its
 * centre land inside. Cases cover toggling, stepping both ways with wrap, and disabling at the end
 * it steps towards when wrap is off.
 */
#include "ui/controls/FlipControl.h"

#include "ui/UiDomainInstance.h"
#include "ui/controls/MouseGestures.h"

#include <gtest/gtest.h>

namespace
{
class FlipControlTest : public ::testing::Test
{
public:
    // Runs before each test body, so block() is only ever called on a prepared instance.
    FlipControlTest() { ui.instance.prepare(48000.0); }

    std::unique_ptr<FlipControl> flip(ValueAdapter& value)
    {
        auto control = std::make_unique<FlipControl>(ui.services(), &value);
        control->setSize(40, 20);
        return control;
    }

    // uiDocument is the copy the controls edit; audioDocument is read separately to check when
    // changes cross over.
    PluginState& document() const { return ui.instance.uiDocument(); }

    UiDomainInstance ui;
    MouseGestures mouse;
};
} // namespace

TEST_F(FlipControlTest, ATogglesClickReachesTheAudioSideAtTheNextBlock)
{
    auto toggle = flip(document().bandOn);
    EXPECT_EQ(toggle->getControlState(), ControlState::NORMAL);

    // Enter, press and release at the centre, as a real click would deliver them.
    MouseGestures::click(*toggle);
    EXPECT_TRUE(document().bandOn.getValue());
    // After the click the pointer is still over and the value is on, hence ON_OVER.
    EXPECT_EQ(toggle->getControlState(), ControlState::ON_OVER);
    EXPECT_FALSE(ui.instance.audioDocument().bandOn.getValue());
    // block() carries the UI document's change to the audio document.
    ui.instance.block();
    EXPECT_TRUE(ui.instance.audioDocument().bandOn.getValue());

    MouseGestures::click(*toggle);
    ui.instance.block();
    EXPECT_FALSE(ui.instance.audioDocument().bandOn.getValue());
}

TEST_F(FlipControlTest, StepsAndWrapsEitherWay)
{
    auto& loopLength = document().loopLength;
    auto forward = flip(loopLength);
    auto backward = flip(loopLength);
    // Direction 0 steps up and 1 steps down, as the wrap results below show.
    backward->direction = 1;

    loopLength.setIndex(3, {});
    forward->click({});
    // Index 3 is the last of four, so forward wraps to 0 and backward wraps back to 3.
    EXPECT_EQ(loopLength.getIndex(), 0);
    backward->click({});
    EXPECT_EQ(loopLength.getIndex(), 3);
    ui.instance.block();
    // Only the final index, 3, is seen on the audio side, where it reads as
    // Defs::LfoLength::Whole.
    EXPECT_EQ(ui.instance.audioDocument().loopLength.getValue(), Defs::LfoLength::Whole);
}

TEST_F(FlipControlTest, WithoutWrapItIsDisabledAtTheEndItStepsTowards)
{
    auto& loopLength = document().loopLength;
    struct Case
    {
        int direction;
        std::optional<juce::Range<int>> range;
        // Element i says whether the control is enabled at index i.
        std::array<bool, 4> enabledAtStep;
    };
    // Without a range the ends are 0 and 3; juce::Range(1, 3) holds 1 and 2, so forward is
    // disabled from 2 up and backward from 1 down.
    for (auto const& c :
         {Case{0, std::nullopt, {true, true, true, false}}, Case{1, std::nullopt, {false, true, true, true}},
          Case{0, juce::Range<int>(1, 3), {true, true, false, false}},
          Case{1, juce::Range<int>(1, 3), {false, false, true, true}}})
    {
        auto control = flip(loopLength);
        control->direction = c.direction;
        control->range = c.range;
        control->wrap = false;
        // Index 2 is visited again after 3, so the enabled state must also be recomputed on the
        // way back.
        for (int step : {0, 1, 2, 3, 2})
        {
            loopLength.setIndex(step, {});
            EXPECT_EQ(control->isEnabled(), c.enabledAtStep[static_cast<size_t>(step)])
                << c.direction << " at " << step;
        }
    }
    loopLength.setIndex(3, {});
    auto control = flip(loopLength);
    control->wrap = false;
    // At index 3 with wrap off, the state read after this call is DISABLED.
    control->setParentControl(nullptr);
    EXPECT_EQ(control->getControlState(), ControlState::DISABLED);
    // A click on the disabled control leaves the index at 3.
    control->click({});
    EXPECT_EQ(loopLength.getIndex(), 3);
}
