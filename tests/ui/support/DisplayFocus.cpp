#include "ui/support/DisplayFocus.h"

// Compiled alone: Xlib's macros (None, Bool, Status) clash with names in other sources.
#include <X11/Xlib.h>

void handTheFocusBack(juce::ComponentPeer& peer)
{
    if (auto* display = XOpenDisplay(nullptr))
    {
        XSetInputFocus(display, PointerRoot, RevertToPointerRoot, CurrentTime);
        XSetInputFocus(display, reinterpret_cast<Window>(peer.getNativeHandle()), RevertToParent,
                       CurrentTime);
        XCloseDisplay(display);
    }
}
