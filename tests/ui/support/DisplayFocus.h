#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// JUCE can miss the focus arriving when it handles the display's events late (seen under ThreadSanitizer):
// the display's focus is on the window while JUCE holds that no window of the program is active, and its
// grabFocus refuses a window that has the focus. Hands the focus to the root and back through a connection
// of its own, so that JUCE sees it arrive.
void handTheFocusBack(juce::ComponentPeer& peer);
