/*
 * Switches on mouse editing of the wave display only when the environment variable is exactly "1".
 */
#include "editor/WaveMouseEditing.h"

#include "wave_editor/WaveControl.h"

bool WaveMouseEditing::isRequested()
{
    // Any other value, or an unset variable, leaves the switch off.
    return juce::SystemStats::getEnvironmentVariable("TOVREL_WAVE_MOUSE_EDITING", {}) == "1";
}

void WaveMouseEditing::enable(WaveControl& control)
{
    // Both the control and its children take clicks, and toFront(false) raises it over its
    // siblings without taking keyboard focus.
    control.setInterceptsMouseClicks(true, true);
    control.setEnabled(true);
    control.getGrid().setVisible(true);
    control.toFront(false);
}
