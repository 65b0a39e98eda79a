#pragma once

#include <juce_core/juce_core.h>

// The system facts JUCE does not give on Linux, read from uname, /proc and the user's locale.
struct LinuxSystemQueries
{
    // "Linux" and the kernel release, such as "Linux 6.1.0-18-amd64".
    static juce::String getOperatingSystemName();

    // The two-letter country code of the user's locale, such as "DE"; empty when none is set.
    static juce::String getCountryCode();

    // The territory of a locale name such as "de_DE.UTF-8@euro": "DE".
    static juce::String countryCodeOfLocaleName(const juce::String& localeName);

    // Seconds since the system started.
    static double getUpTimeSeconds();
};
