/*
 * Appends the version to the name: "LastUpdateCheck" with "2.0" is stored as "LastUpdateCheck2.0".
 */
#include "services/PreferenceKeyWithVersion.h"

PreferenceKeyWithVersion::PreferenceKeyWithVersion(const juce::String& name,
                                                   const juce::String& productVersion)
    : PreferenceKey(name + productVersion)
{
}
