#pragma once

#include "services/UrlParameters.h"

// What one reply of the connect service amounts to.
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

// Encodes requests for the connect service and decodes its replies. Replies are untrusted: every
// size is bounded and anything malformed becomes one of the failure outcomes.
class ConnectCodec
{
public:
    static constexpr size_t maxReplyBytes = 1 << 20;
    static constexpr size_t maxReplyTextBytes = 1 << 20;
    static constexpr int maxRequestIdLength = 256;

    // The request object as JSON text: "action" first, then each parameter in key order.
    static juce::String createRequestText(const juce::String& action, const UrlParameterMap& parameters);

    // The form fields "crc1" (digest of the request text) and "data2" (the compressed text).
    static UrlParameterMap createRequestFields(const juce::String& action, const UrlParameterMap& parameters);

    static ConnectReply parseReply(const juce::MemoryBlock& body);
};
