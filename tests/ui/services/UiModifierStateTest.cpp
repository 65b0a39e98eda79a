/*
 * Tests UiModifierState inside a ProductInstance. The fixture installs the state in the ui domain
 * and swaps its modifier source for a lambda that returns the fixture's keys. Each drain sets
 * those keys and ticks the instance, which updates the state. The tests check that the per-key
 * values follow the source, that listeners hear only real changes, and that revealed components
 * are shown only while ctrl, alt and command are all down.
 */
#include "ui/services/UiModifierState.h"

#include "audio/ProductInstance.h"
#include "state/StateFunctionListener.h"

#include <gtest/gtest.h>

namespace
{
using Keys = juce::ModifierKeys;

class UiModifierStateTest : public ::testing::Test
{
protected:
    UiModifierStateTest()
    {
        instance.services().addService(ServiceDomain::ui,
                                       std::make_unique<UiModifierState>(instance.services()));
        // The lambda captures this, so keys is read at every drain rather than copied now.
        modifiers().setModifierSource([this] { return keys; });
    }

    ~UiModifierStateTest() override { instance.services().clearDomain(ServiceDomain::ui); }

    UiModifierState& modifiers() const
    {
        return instance.services().getService<UiModifierState>(ServiceDomain::ui);
    }

    // The instance timer's drain of the "ui" queue runs the state's pre-hook.
    void drain(int flags)
    {
        // Builds the key set from the bitmask, for example shiftModifier | altModifier for two
        // keys.
        keys = Keys(flags);
        instance.tick();
    }

    ProductInstance instance;
    Keys keys;
};
} // namespace

TEST_F(UiModifierStateTest, FollowsTheSourceAtEachDrainAndNotifiesChangesOnly)
{
    auto& state = modifiers();
    int shiftChanges = 0;
    StateFunctionListener counter(state.shiftDown, [&](StateUpdateContext const&) { ++shiftChanges; });

    // Shift goes from up to down: first notification.
    drain(Keys::shiftModifier);
    EXPECT_TRUE(state.shiftDown.getValue());
    EXPECT_FALSE(state.ctrlDown.getValue());
    // Shift stays down, so no notification. Only alt changes.
    drain(Keys::shiftModifier | Keys::altModifier);
    EXPECT_TRUE(state.altDown.getValue());
    drain(0);
    EXPECT_FALSE(state.shiftDown.getValue());
    // Two notifications: shift pressed at the first drain, released at the third.
    EXPECT_EQ(shiftChanges, 2);
}

TEST_F(UiModifierStateTest, ShowsRevealedComponentsOnlyWhileTheThreeKeysAreHeld)
{
    auto& state = modifiers();
    juce::Component revealed;
    revealed.setVisible(true);
    state.revealedComponents.add(&revealed);

    // Ctrl alone leaves the three-key combination false and unchanged, so visibility is not
    // touched.
    drain(Keys::ctrlModifier);
    EXPECT_TRUE(revealed.isVisible()); // untouched before the first change
    drain(Keys::ctrlModifier | Keys::altModifier | Keys::commandModifier);
    EXPECT_TRUE(state.ctrlAltCommandDown.getValue());
    EXPECT_TRUE(state.commandDown.getValue());
    EXPECT_TRUE(revealed.isVisible());
    // Releasing only alt breaks the combination, which hides the component again.
    drain(Keys::ctrlModifier | Keys::commandModifier);
    EXPECT_FALSE(state.ctrlAltCommandDown.getValue());
    EXPECT_FALSE(revealed.isVisible());
}
