/*
 * Checks that four set controls bound to the loop length's steps behave as radio buttons, and that
 * a click is carried to the audio document once a block has run.
 */
#include "ui/controls/SetControl.h"

#include "ui/UiDomainInstance.h"
#include "ui/controls/MouseGestures.h"

#include <gtest/gtest.h>

TEST(SetControl, AGroupOnLoopLengthActsAsRadioButtonsAndReachesTheAudioSide)
{
    // The instance is prepared with a sample rate before any block runs.
    UiDomainInstance ui;
    ui.instance.prepare(48000.0);
    MouseGestures mouse;
    auto& loopLength = ui.instance.uiDocument().loopLength;
    std::vector<std::unique_ptr<SetControl>> group;
    for (int step = 0; step < 4; ++step)
    {
        // Each control is given its own step; it is on when the adapter's index equals that step.
        group.push_back(std::make_unique<SetControl>(ui.services(), &loopLength, step));
        group.back()->setSize(30, 20);
    }
    // Builds one digit per control, 1 when on, in step order.
    auto const onStates = [&]
    {
        juce::String states;
        for (auto& control : group)
            states << (control->isOn() ? "1" : "0");
        return states;
    };
    EXPECT_EQ(onStates(), "0100"); // a quarter by default

    MouseGestures::click(*group[2]);
    EXPECT_EQ(onStates(), "0010");
    // The clicked control stays under the pointer, so it shows ON_OVER, not just ON.
    EXPECT_EQ(group[2]->getControlState(), ControlState::ON_OVER);
    EXPECT_EQ(group[1]->getControlState(), ControlState::NORMAL);
    // Running one block passes the UI document's change to the audio document.
    ui.instance.block();
    EXPECT_EQ(ui.instance.audioDocument().loopLength.getValue(), Defs::LfoLength::Half);

    // Clicking a control that is already on keeps the same step.
    group[2]->click({}); // writes again; whom that reaches is the state's matter
    EXPECT_EQ(loopLength.getIndex(), 2);
    EXPECT_EQ(onStates(), "0010");
}
