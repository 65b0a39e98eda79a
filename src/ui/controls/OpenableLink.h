#pragma once

#include <juce_core/juce_core.h>

// Whether a link target may be handed to the web browser. Targets are data (texts come from outside,
// such as the web service's update message), so only a well-formed https address with a host passes:
// no other scheme, no credentials, no whitespace or control characters anywhere. JUCE opens addresses
// on Linux through "/bin/sh -c" inside double quotes, so the characters a shell reads there ('"', '$',
// '`', '\') are refused too; none of them belongs in a well-formed address.
bool isOpenableLink(juce::String const& target);
