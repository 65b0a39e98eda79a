#pragma once

#include "ui/UiDomainInstance.h"
#include "ui/menus/HxLookAndFeel.h"
#include "ui/menus/PopupCloseClickAbsorber.h"
#include "ui/support/DesktopFocus.h"
#include "ui/support/PostedMessages.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

// Counts the presses and releases that reach it.
struct PressRecorder : juce::Component
{
    void mouseDown(const juce::MouseEvent&) override { ++presses; }
    void mouseUp(const juce::MouseEvent&) override { ++releases; }
    int presses = 0;
    int releases = 0;
};

// An editor-like window on the desktop over the UI domain of a real plugin instance, with the close-click
// absorber as the window's child. Events go in through the window's peer, so
// JUCE's modal menu handling sees them as it sees the user's. Needs a display (the tests run under
// xvfb-run with a window manager).
class MenuTestWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lookAndFeel().setColour(HxLookAndFeel::menuBackgroundColourId, juce::Colour(0xF2121214));

        editor.setBounds(100, 100, 400, 300);
        editor.addAndMakeVisible(beneath);
        beneath.setBounds(editor.getLocalBounds());
        editor.addAndMakeVisible(*target);
        target->setBounds(10, 10, 80, 20);
        absorber = std::make_unique<PopupCloseClickAbsorber>(provider);
        editor.addChildComponent(*absorber);
        provider.registerExternalService(ServiceDomain::ui, PopupCloseClickAbsorber::interfaceName(),
                                         absorber.get());
        editor.addToDesktop(0);
        editor.setVisible(true);
        ASSERT_TRUE(takeDesktopFocus(*editor.getPeer()));
    }

    void TearDown() override
    {
        juce::PopupMenu::dismissAllActiveMenus();
        pumpUntil([&] { return lookAndFeel().getMenuWindows().getNumWindows() == 0; });
        editor.removeFromDesktop();
        editor.removeAllChildren();
        absorber.reset();
        ui.close();
    }

    HxLookAndFeel& lookAndFeel() const { return provider.getService<HxLookAndFeel>(ServiceDomain::ui); }

    juce::Component* menuWindow() const
    {
        juce::Component* first = nullptr;
        lookAndFeel().getMenuWindows().forEach([&](juce::Component& window)
                                               { first = first != nullptr ? first : &window; });
        return first;
    }

    // A few turns of the message loop, for what is posted to it.
    static void pump()
    {
        for (int i = 0; i < 20; ++i)
            juce::dispatchNextMessageOnSystemQueue(true);
    }

    // A mouse event at a point of the editor, through its peer. The real pointer goes there first: JUCE asks
    // it whether the mouse is over a component.
    void mouse(juce::Point<int> position, bool buttonDown)
    {
        const auto onScreen = editor.localPointToGlobal(position);
        if (juce::Desktop::getMousePosition() != onScreen)
        {
            juce::Desktop::setMousePosition(onScreen);
            pumpUntil([&] { return juce::Desktop::getMousePosition() == onScreen; });
            // The display's own events for the move (without a button) must not come after ours.
            pumpUntil([] { return false; }, 20);
        }
        const auto modifiers =
            buttonDown ? juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier) : juce::ModifierKeys();
        juce::ModifierKeys::currentModifiers = modifiers;
        editor.getPeer()->handleMouseEvent(juce::MouseInputSource::InputSourceType::mouse, position.toFloat(),
                                           modifiers, juce::MouseInputSource::defaultPressure,
                                           juce::MouseInputSource::defaultOrientation,
                                           juce::Time::currentTimeMillis());
    }

    void click(juce::Point<int> position)
    {
        mouse(position, false);
        mouse(position, true);
        mouse(position, false);
    }

    // Chooses the n-th selectable row (from 1) of the open menu with the keyboard.
    void chooseRow(int row)
    {
        auto* window = menuWindow();
        ASSERT_NE(window, nullptr);
        for (int i = 0; i < row; ++i)
            window->keyPressed(juce::KeyPress(juce::KeyPress::downKey));
        window->keyPressed(juce::KeyPress(juce::KeyPress::returnKey));
    }

    juce::PopupMenu::Options atTarget()
    {
        return juce::PopupMenu::Options().withTargetComponent(target.get());
    }

    static constexpr juce::Point<int> outsideMenu{300, 250};

    UiDomainInstance ui;
    ServiceProvider& provider = ui.services();
    juce::Component editor;
    PressRecorder beneath;
    std::unique_ptr<juce::Component> target = std::make_unique<juce::Component>();
    std::unique_ptr<PopupCloseClickAbsorber> absorber;
};
