#pragma once

class WaveControl;

// A developer switch: with TOVREL_WAVE_MOUSE_EDITING=1 in the environment the editor lets its wave
// display take the mouse (enabled, with its grid, over the controls laid on it), so mouse editing can be
// tried in a host and driven end to end. Never a menu item or preference.
class WaveMouseEditing
{
public:
    static bool isRequested();
    static void enable(WaveControl& control);
};
