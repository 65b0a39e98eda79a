#pragma once

#include <juce_core/juce_core.h>

// The update check's message comes from a web service: its well-formed link regions stay, but any other
// markup character is shown as it is, so a stray "]", "|" or an unclosed "[" never hides the rest.
namespace UpdateMessage
{
juce::String toDialogText(juce::String const& message);
} // namespace UpdateMessage
