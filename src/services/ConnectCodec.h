#pragma once

#include "services/ConnectReply.h"
#include "services/UrlParameters.h"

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
