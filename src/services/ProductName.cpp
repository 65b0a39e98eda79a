#include "services/ProductName.h"

juce::String getProductName()
{
    return makeCompactProductName(JucePlugin_Name, JucePlugin_VersionString);
}

juce::String makeCompactProductName(const juce::String& fullName, const juce::String& version)
{
    const auto name = fullName.trimCharactersAtEnd("0123456789 ").removeCharacters(" ");
    const auto major = version.upToFirstOccurrenceOf(".", false, false);
    return major == "1" ? name : name + major;
}
