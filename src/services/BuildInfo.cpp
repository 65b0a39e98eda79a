/*
 * Returns facts fixed at compile time: two build macros and the compiler's date and time.
 */
#include "services/BuildInfo.h"

juce::String BuildInfo::getBuildId()
{
    return TOVREL_BUILD_ID;
}

juce::String BuildInfo::getArchitecture()
{
    return TOVREL_ARCHITECTURE;
}

juce::String BuildInfo::getTimestamp()
{
    return juce::String(__DATE__) + ", " + __TIME__;
}
