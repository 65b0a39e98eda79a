#pragma once

#include "ui/controls/MouseState.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

class ControlElement;

// Turns a control's mouse events into its MouseState: normal while the control or an ancestor is disabled
// (unless trackWhileDisabled), while it is hidden or while another modal component blocks it; else over or
// down while the pointer is over it. A press dragged out shows normal, and down again when dragged back in
// (down throughout with overWhileDragging).
class MouseStateHandler : public juce::MouseListener
{
public:
    // Whether the pointer is over the component: the event's (or the pointer's) position in the component's
    // space, and whether the input is a mouse (not touch or pen).
    using PointerTest = std::function<bool(juce::Component&, juce::Point<float> position, bool isMouse)>;

    explicit MouseStateHandler(ControlElement& control);

    virtual MouseState const& getMouseState() const { return state; }
    virtual void updateState();
    // Sets over from where the pointer is now, without an event (after the program moved the pointer).
    void recheckMouseOver();

    void mouseEnter(juce::MouseEvent const& event) override;
    void mouseExit(juce::MouseEvent const& event) override;
    void mouseDown(juce::MouseEvent const& event) override;
    void mouseDrag(juce::MouseEvent const& event) override;
    void mouseUp(juce::MouseEvent const& event) override;

    // JUCE's isMouseOver is false for a component that is not on the desktop: headless tests put their
    // own test in place for every handler; an empty test restores the default.
    static void setPointerTest(PointerTest test);
    static bool defaultPointerTest(juce::Component& component, juce::Point<float> position, bool isMouse);

    bool trackWhileDisabled = false;
    bool overWhileDragging = false;

private:
    ControlElement& control;
    juce::Component::SafePointer<juce::Component> component;
    bool over = false;
    bool down = false;
    MouseState state = MouseState::normal;

    bool isPointerOver(juce::MouseEvent const& event) const;
    MouseState computeState() const;
};
