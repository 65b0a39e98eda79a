#pragma once

#include <juce_core/juce_core.h>

// The compact product id ("Tovrel2") that documents store and that names the preferences file.
juce::String getProductName();

// The compact id of any product name and version: trailing digits and blanks cut, inner blanks
// removed, then the major version unless it is "1".
juce::String makeCompactProductName(const juce::String& fullName, const juce::String& version);
