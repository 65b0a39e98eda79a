#pragma once

#include <juce_core/juce_core.h>

// Where the connect service lives, and which addresses a request may go to.
struct ConnectEndpoint
{
    // The address of the service, fixed by the build option TOVREL_CONNECT_URL.
    static juce::String getUrl();

    // Only https may leave the machine: anyone on the path could read and forge plain http replies.
    // Plain http is accepted for the loopback host alone, where a local service stands in.
    static bool isPermitted(const juce::String& address);
};
