/*
 * Tests the absorber that covers the editor while a popup menu is open so that the press closing
 * the menu, and its release, reach nothing beneath. It also checks how closing callbacks are
 * ordered, how it steps aside, and how the target's tip and close listener are handled. The
 * fixture window supplies the editor, the target, a component beneath and mouse and pump helpers.
 */
#include "ui/menus/PopupCloseClickAbsorber.h"

#include "document/PluginState.h"
#include "shell/RecordingResponder.h"
#include "ui/controls/FlipControl.h"
#include "ui/elements/Control.h"
#include "ui/elements/TipClient.h"
#include "ui/menus/CallbackPopupMenu.h"
#include "ui/support/MenuTestWindow.h"

namespace
{
class PopupCloseClickAbsorberTest : public MenuTestWindow
{
protected:
    void showMenu()
    {
        // The menu has one item. The three callbacks record a choice, the menu closing and the
        // final after-close step, so their order can be checked.
        CallbackPopupMenu menu(provider, lookAndFeel());
        menu.addItem([this] { events.add("chosen"); }, "One");
        menu.showMenuAsync(
            atTarget(), [this] { events.add("menuClosed"); }, [this] { events.add("afterClose"); });
    }

    juce::StringArray events;
};

TEST_F(PopupCloseClickAbsorberTest, APressOutsideTheMenuClosesItAndReachesNoControl)
{
    // A toggle bound to the document's "bandOn" under the pointer.
    auto& bandOn = ui.instance.uiDocument().bandOn;
    const int bandOnBefore = bandOn.getIndex();
    auto toggle = std::make_unique<FlipControl>(provider, ValueAdapterCarrier(&bandOn));
    editor.addAndMakeVisible(*toggle);
    toggle->setBounds(juce::Rectangle<int>(60, 30).withCentre(outsideMenu));
    // The toggle was added after the absorber and would sit above it, so the absorber is brought
    // back to the front to be under the pointer first.
    absorber->toFront(false);

    showMenu();
    ASSERT_TRUE(absorber->isMenuOpen());
    // While a menu is open the absorber spans the whole editor.
    EXPECT_EQ(absorber->getBounds(), editor.getLocalBounds());

    mouse(outsideMenu, false);
    mouse(outsideMenu, true);
    // The press that closes the menu arms the absorber so that it also keeps the matching release.
    EXPECT_TRUE(absorber->isClickArmed());
    ASSERT_TRUE(pumpUntil([&] { return menuWindow() == nullptr; }));
    pump();
    EXPECT_TRUE(absorber->isVisible()); // still covering: the release is ours too
    events.add("release");
    mouse(outsideMenu, false);
    ASSERT_TRUE(pumpUntil([&] { return !absorber->isVisible(); }));
    pump();

    // afterClose waits for the release of the closing press, while menuClosed comes as soon as the
    // menu goes.
    EXPECT_EQ(events, (juce::StringArray{"menuClosed", "release", "afterClose"}));
    EXPECT_EQ(bandOn.getIndex(), bandOnBefore);
    // Once it steps aside the absorber shrinks to empty bounds as well as hiding, so a later click
    // goes straight to the toggle.
    EXPECT_EQ(absorber->getBounds(), juce::Rectangle<int>());

    click(outsideMenu);
    EXPECT_NE(bandOn.getIndex(), bandOnBefore);
}

TEST_F(PopupCloseClickAbsorberTest, AChoiceLetsItStepAsideAtOnce)
{
    showMenu();
    chooseRow(1);
    ASSERT_TRUE(pumpUntil([&] { return events.contains("afterClose"); }));
    pump();
    // When an item is chosen the chosen callback runs between menuClosed and afterClose, and the
    // absorber hides without waiting for any release.
    EXPECT_EQ(events, (juce::StringArray{"menuClosed", "chosen", "afterClose"}));
    EXPECT_FALSE(absorber->isVisible());
}

TEST_F(PopupCloseClickAbsorberTest, APressWhileNoMenuOfItsOwnIsOpenStepsAside)
{
    // A menu that never opened a window of ours (none at all, or one inside a component).
    absorber->openFor(
        *target, [this] { events.add("menuClosed"); }, [this] { events.add("afterClose"); });
    EXPECT_TRUE(absorber->isVisible());
    click(outsideMenu);
    ASSERT_TRUE(pumpUntil([&] { return !absorber->isVisible(); }));
    pump();
    // Without a menu window of its own only afterClose runs, never menuClosed.
    EXPECT_EQ(events, (juce::StringArray{"afterClose"}));
    click(outsideMenu);
    // Two clicks reach beneath only once, so the first press was still taken by the absorber as it
    // stepped aside.
    EXPECT_EQ(beneath.presses, 1);
}

TEST_F(PopupCloseClickAbsorberTest, ADeletedTargetLeavesItSwallowingTheClosingClick)
{
    showMenu();
    target.reset();
    // The absorber drops a deleted target and does not keep a dangling pointer.
    EXPECT_EQ(absorber->getTarget(), nullptr);
    click(outsideMenu);
    ASSERT_TRUE(pumpUntil([&] { return menuWindow() == nullptr && !absorber->isVisible(); }));
    pump();
    EXPECT_EQ(events, (juce::StringArray{"afterClose"}));
    // Even with no target the closing click is swallowed whole, press and release, and only
    // afterClose runs.
    EXPECT_EQ(beneath.presses + beneath.releases, 0);
}

TEST_F(PopupCloseClickAbsorberTest, ASubMenuWindowOpeningAndHidingLeavesTheMenuOpen)
{
    {
        // The menu object goes out of scope inside this block while its window stays open, so the
        // callbacks must not depend on it still existing.
        CallbackPopupMenu menu(provider, lookAndFeel());
        juce::PopupMenu more;
        more.addItem(20, "Inner");
        menu.addSubMenu("More", more);
        menu.showMenuAsync(
            atTarget(), [this] { events.add("menuClosed"); }, [this] { events.add("afterClose"); });
    }
    auto* window = menuWindow();
    ASSERT_NE(window, nullptr);
    // Down highlights More and right opens its submenu as a second window in the look and feel's
    // window list.
    window->keyPressed(juce::KeyPress(juce::KeyPress::downKey));
    window->keyPressed(juce::KeyPress(juce::KeyPress::rightKey));
    juce::Component* subMenu = nullptr;
    lookAndFeel().getMenuWindows().forEach([&](juce::Component& w)
                                           { subMenu = &w != window ? &w : subMenu; });
    ASSERT_NE(subMenu, nullptr);
    subMenu->keyPressed(juce::KeyPress(juce::KeyPress::leftKey));
    ASSERT_TRUE(pumpUntil([&] { return lookAndFeel().getMenuWindows().getVisibleWindows().size() == 1; }));
    pump();
    // Hiding a submenu window must not count as the menu closing: no callbacks have run and the
    // absorber stays open.
    EXPECT_TRUE(events.isEmpty());
    EXPECT_TRUE(absorber->isVisible());
    EXPECT_TRUE(absorber->isMenuOpen());

    juce::PopupMenu::dismissAllActiveMenus();
    ASSERT_TRUE(pumpUntil([&] { return events.contains("afterClose"); }));
    EXPECT_EQ(events, (juce::StringArray{"menuClosed", "afterClose"}));
}

struct TippedComponent : juce::Component, Control
{
    explicit TippedComponent(ServiceProvider const& services) : Control(services) {}
};

TEST_F(PopupCloseClickAbsorberTest, TheStatusLineKeepsTheTargetsTipWhileTheMenuIsOpen)
{
    ui.instance.tick(); // the instance's own status text
    juce::StringArray tips;
    RecordingResponder responder(provider.getService<AbstractEventDispatcher>(ServiceDomain::ui), tips, "tip",
                                 {TipClient::tipEventId});
    auto tipped = std::make_unique<TippedComponent>(provider);
    tipped->setTip("Opens the menu");
    editor.addAndMakeVisible(*tipped);
    target = std::move(tipped);

    showMenu();
    ui.instance.tick();
    // While the menu is open the target's tip is put on the status line, shown here as the one
    // event recorded on the tick.
    EXPECT_EQ(tips, juce::StringArray{"tip:1:Opens the menu"}) << tips.joinIntoString("|");
    chooseRow(1);
    ASSERT_TRUE(pumpUntil([&] { return events.contains("afterClose"); }));
    ui.instance.tick();
    // After close a second tip event with no text follows.
    EXPECT_EQ(tips, (juce::StringArray{"tip:1:Opens the menu", "tip:1"})) << tips.joinIntoString("|");
}

TEST_F(PopupCloseClickAbsorberTest, OpeningAgainGivesTheEarlierTargetBack)
{
    juce::Component other;
    editor.addAndMakeVisible(other);
    absorber->openFor(other, [this] { events.add("first closed"); }, {});
    // openFor marks its target with a close listener id property.
    EXPECT_TRUE(other.getProperties().contains("menuCloseListenerId"));
    showMenu();
    // Opening for a new target removes the property from the earlier one.
    EXPECT_TRUE(other.getProperties()["menuCloseListenerId"].isVoid());
    EXPECT_EQ(absorber->getTarget(), target.get());
    juce::PopupMenu::dismissAllActiveMenus();
    ASSERT_TRUE(pumpUntil([&] { return events.contains("afterClose"); }));
    // The replaced opening is dropped without its closing callback being run.
    EXPECT_FALSE(events.contains("first closed"));
}
} // namespace
