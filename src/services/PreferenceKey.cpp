/*
 * Keeps the fixed name a preference is stored and read under.
 */
#include "services/PreferenceKey.h"

PreferenceKey::PreferenceKey(const juce::String& storedNameToUse) : storedName(storedNameToUse) {}
