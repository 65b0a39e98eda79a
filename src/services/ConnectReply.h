#pragma once

#include <juce_core/juce_core.h>

// What one attempt to reach the connect service came to.
struct ConnectReply
{
    enum class Outcome
    {
        noConnection, // no stream could be opened
        ok,           // the message is the answer to the action
        hold,         // the message is the id under which to fetch the answer later
        error,        // the message is the service's error text
        incomplete,   // the body lacks the compressed text or its digest
        damaged,      // the digest is missing, wrong, or the reply is too large
        unknownStatus // the status line is none of the three known ones
    };

    Outcome outcome = Outcome::incomplete;
    juce::String message;
};
