#pragma once

#include "ui/support/DisplayFocus.h"
#include "ui/support/PostedMessages.h"

#include <juce_gui_basics/juce_gui_basics.h>

// JUCE dismisses a menu at once while none of the program's windows has the focus. Asks for it until the
// window keeps it for a moment: the window manager may still be handing it around after another test's
// window went, and on a busy machine it answers late. The bound stretches for slow builds.
inline bool takeDesktopFocus(juce::ComponentPeer& peer, int milliseconds = 10000)
{
    const auto focused = [&peer] { return juce::Process::isForegroundProcess() && peer.isFocused(); };
    const auto end = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(stretched(milliseconds));
    while (juce::Time::getMillisecondCounter() < end)
    {
        if (!focused())
        {
            if (peer.isFocused())
                handTheFocusBack(peer);
            else
                peer.grabFocus();
        }
        if (pumpUntil(focused, 200) && !pumpUntil([&] { return !focused(); }, 150))
            return true;
    }
    return false;
}
