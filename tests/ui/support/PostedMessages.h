#pragma once

#include <juce_events/juce_events.h>

namespace juce
{
bool dispatchNextMessageOnSystemQueue(bool returnIfNoPendingMessages);
}

// Runs what was posted to the message loop until nothing is left.
inline void runPostedMessages()
{
    while (juce::dispatchNextMessageOnSystemQueue(true))
    {
    }
}
