#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Control, alt and command held together: a gesture that clicks no click control and starts no drag.
// Written with JUCE's flags: where the command flag is the control flag (Linux, Windows) it means control
// and alt.
struct ThreeKeyGesture
{
    static constexpr int flags = juce::ModifierKeys::ctrlModifier | juce::ModifierKeys::altModifier |
                                 juce::ModifierKeys::commandModifier;

    static bool isHeld(juce::ModifierKeys modifiers) { return (modifiers.getRawFlags() & flags) == flags; }
};
