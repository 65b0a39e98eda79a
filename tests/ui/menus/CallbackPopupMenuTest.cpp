/*
 * Checks a popup menu whose items carry callbacks instead of ids. Items are numbered in the order
 * they were added with a callback, and header marks frame the rows. Choosing a row runs its
 * callback once, after the menu object itself has been destroyed. A dismissal, a deleted target or
 * a row added through juce::PopupMenu with its own id runs nothing. The fixture supplies the
 * provider, the target, the look-and-feel and the absorber shown while a menu is open, plus
 * helpers that choose rows, click and pump the message loop until a condition holds.
 */
#include "ui/menus/CallbackPopupMenu.h"

#include "ui/support/MenuRows.h"
#include "ui/support/MenuTestWindow.h"

namespace
{
class CallbackPopupMenuTest : public MenuTestWindow
{
protected:
    // Shows a menu of three items counting their calls; the menu object is gone when this returns.
    void showCountingMenu()
    {
        // The menu is a local, so it is destroyed before any row can be chosen; the callbacks must
        // outlive it.
        CallbackPopupMenu menu(provider, lookAndFeel());
        for (auto& count : calls)
            menu.addItem([&count] { ++count; }, "Item");
        menu.showMenuAsync(atTarget());
    }

    int callsTotal() const { return calls[0] + calls[1] + calls[2]; }

    int calls[3] = {};
};

TEST_F(CallbackPopupMenuTest, ItemsAreNumberedByTheirCallbacksAndFramedByMarks)
{
    CallbackPopupMenu menu(provider, lookAndFeel());
    menu.addSectionHeader("PRESET");
    menu.addItem([] {}, "Load FXP");
    menu.addItem({}, "Refused");
    menu.addItem([] {}, "Save FXP", false, true);
    menu.addSectionHeader("HELP");
    menu.addItem([] {}, "Manual");
    menu.markLastItem();
    // The item added with an empty callback gets no row and no number, so Save FXP is I2, and its
    // flags show as disabled and ticked.
    EXPECT_EQ(rowsOf(menu),
              (juce::StringArray{"H:PRESET", "H:##t*", "I1:Load FXP", "I2:Save FXP (disabled, ticked)",
                                 "H:HELP", "I3:Manual", "H:##b*"}));
}

TEST_F(CallbackPopupMenuTest, AChoiceRunsItsCallbackOnceAfterTheMenuIsGone)
{
    showCountingMenu();
    ASSERT_NE(menuWindow(), nullptr);
    EXPECT_TRUE(absorber->isVisible());
    chooseRow(2);
    ASSERT_TRUE(pumpUntil([&] { return callsTotal() > 0; }));
    // One more pump after the first call would reveal a second, duplicate call.
    pump();
    EXPECT_EQ(calls[0], 0);
    EXPECT_EQ(calls[1], 1);
    EXPECT_EQ(calls[2], 0);
    EXPECT_TRUE(pumpUntil([&] { return !absorber->isVisible(); }));
}

TEST_F(CallbackPopupMenuTest, ADismissOrADeletedTargetRunsNothing)
{
    showCountingMenu();
    menuWindow()->keyPressed(juce::KeyPress(juce::KeyPress::escapeKey));
    ASSERT_TRUE(pumpUntil([&] { return menuWindow() == nullptr; }));
    pump();
    EXPECT_EQ(callsTotal(), 0);

    showCountingMenu();
    // With the target gone before the choice, the chosen row must not run its callback.
    target.reset();
    chooseRow(1);
    ASSERT_TRUE(pumpUntil([&] { return menuWindow() == nullptr; }));
    pump();
    EXPECT_EQ(callsTotal(), 0);
}

TEST_F(CallbackPopupMenuTest, RowsWithIdsOfTheirOwnRunNoCallback)
{
    {
        CallbackPopupMenu menu(provider, lookAndFeel());
        menu.addItem([this] { ++calls[0]; }, "Counted");
        // Calling the base class's addItem adds a row with id 7 outside the callback list;
        // choosing it as the second row runs no callback at all, not even Counted's.
        menu.juce::PopupMenu::addItem(7, "Added to the menu itself");
        menu.showMenuAsync(atTarget());
    }
    chooseRow(2);
    ASSERT_TRUE(pumpUntil([&] { return menuWindow() == nullptr; }));
    pump();
    EXPECT_EQ(callsTotal(), 0);
}

TEST_F(CallbackPopupMenuTest, AMenuWithoutRowsLeavesTheEditorClickable)
{
    // A menu with no rows opens no window and leaves the absorber hidden, so a click outside
    // reaches the component beneath.
    CallbackPopupMenu(provider, lookAndFeel()).showMenuAsync(atTarget());
    EXPECT_EQ(menuWindow(), nullptr);
    EXPECT_FALSE(absorber->isVisible());
    click(outsideMenu);
    EXPECT_EQ(beneath.presses, 1);
}

TEST_F(CallbackPopupMenuTest, TheWindowIsOpaqueExactlyWhenItsBackgroundIsOrTranslucencyIsUnavailable)
{
    const bool translucent = juce::Desktop::canUseSemiTransparentWindows();
    // One background has alpha 0xF2 and the other is fully opaque.
    for (const auto background : {0xF2121214u, 0xFF121214u})
    {
        lookAndFeel().setColour(HxLookAndFeel::menuBackgroundColourId, juce::Colour(background));
        showCountingMenu();
        ASSERT_NE(menuWindow(), nullptr);
        // The window is opaque when the background's alpha byte is 0xFF or when the desktop cannot
        // show semi-transparent windows.
        EXPECT_EQ(menuWindow()->isOpaque(), (background >> 24) == 0xFF || !translucent);
        juce::PopupMenu::dismissAllActiveMenus();
        // Waiting until both the window and the absorber are gone gives the next pass a clean
        // start.
        ASSERT_TRUE(pumpUntil([&] { return menuWindow() == nullptr && !absorber->isVisible(); }));
    }
}

TEST_F(CallbackPopupMenuTest, TheWindowWantsKeyboardFocusAfterAMoment)
{
    showCountingMenu();
    // A SafePointer turns null if the window is deleted, so the pump condition never touches a
    // dead window; the last check requires the window to have survived.
    const juce::Component::SafePointer<juce::Component> window(menuWindow());
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->getWantsKeyboardFocus());
    EXPECT_TRUE(pumpUntil([&] { return window == nullptr || window->getWantsKeyboardFocus(); }));
    EXPECT_NE(window, nullptr);
}
} // namespace
