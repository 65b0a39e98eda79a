#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Keeps clicks inside a component, away from the components beneath it, until the mouse gesture going on
// has ended: every button released and a double click's time passed since. A dialog that closes on a click
// raises it on its layer, so that the rest of that click, or the second click of a double click, reaches
// no control under the dialog.
class ClickShield : public juce::ReferenceCountedObject, private juce::Timer
{
public:
    // Raises the shield on the area, or holds a raised one longer. The area's own click flags come back
    // when the shield falls.
    static void raise(juce::Component& area);
    static bool isRaised(juce::Component const& area);

    ~ClickShield() override;

private:
    explicit ClickShield(juce::Component& area);
    void hold();
    void timerCallback() override;

    juce::Component::SafePointer<juce::Component> area;
    bool areaTakesClicks = false;
    bool childrenTakeClicks = false;
    juce::uint32 lastBusy = 0;
};
