#pragma once

#include <juce_core/juce_core.h>

// The leading decimal integer of a stored text: optional white space, one optional sign, then the
// digits up to the first other character; 0 without digits. Values beyond 64 bits saturate.
juce::int64 parseLeadingInteger(const juce::String& text);
