#pragma once

#include <juce_core/juce_core.h>

// The compact product id ("Tovrel2") that documents store and that names the preferences file.
juce::String getProductName();

// A product name without its trailing number and blanks: "Tovrel 2" gives "Tovrel".
juce::String makeBaseProductName(const juce::String& fullName);

// The name shown to users: the base name, then the major version unless it is "1" ("Tovrel 2").
juce::String makeDisplayProductName(const juce::String& fullName, const juce::String& version);

// The display name without blanks ("Tovrel2").
juce::String makeCompactProductName(const juce::String& fullName, const juce::String& version);
