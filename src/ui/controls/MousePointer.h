#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The desktop's main mouse pointer as endless drags use it: the real-time keys and buttons, its position,
// its cursor and the display it is on. The default asks JUCE; headless tests install their own, since
// without a display there is no pointer to read or move.
class MousePointer
{
public:
    virtual ~MousePointer() = default;

    virtual juce::ModifierKeys getModifiersRealtime() const;
    // Screen position, unscaled as the desktop reports it.
    virtual juce::Point<float> getPosition() const;
    virtual void setPosition(juce::Point<float> screenPosition);
    virtual void hideCursor();
    virtual void showCursor();
    // The total area of the display holding the point (the nearest one when none does).
    virtual juce::Rectangle<int> getDisplayAreaAt(juce::Point<int> screenPoint) const;

    static MousePointer& get();

    // Makes another pointer the one in use while it lives.
    class ScopedUse
    {
    public:
        explicit ScopedUse(MousePointer& pointer);
        ~ScopedUse();

    private:
        MousePointer* previous;

        JUCE_DECLARE_NON_COPYABLE(ScopedUse)
    };

private:
    static MousePointer*& installed();
};
