#pragma once

#include <juce_core/juce_core.h>

#include <unordered_map>

// Values for the named placeholders of one formatted text: {{"path", file.getFullPathName()}}.
using TextArgumentMap = std::unordered_map<juce::String, juce::String>;
