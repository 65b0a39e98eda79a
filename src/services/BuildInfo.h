#pragma once

#include <juce_core/juce_core.h>

// Facts fixed when the program was built.
struct BuildInfo
{
    // The commit the program was built from, followed by "---".
    static juce::String getBuildId();

    // Platform and processor architecture, such as "Linux x86_64".
    static juce::String getArchitecture();

    // Date and time of the build: "Dec  1 2026, 09:05:00".
    static juce::String getTimestamp();
};
