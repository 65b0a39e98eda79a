/*
 * Derives the product's names from the full name and version: trailing digits and blanks are
 * stripped, the major version is added unless it is "1", and blanks are dropped for the compact
 * form.
 */
#include "services/ProductName.h"

juce::String getProductName()
{
    return makeCompactProductName(JucePlugin_Name, JucePlugin_VersionString);
}

juce::String makeBaseProductName(const juce::String& fullName)
{
    // Only the end is trimmed: "Tovrel 2" gives "Tovrel", but a digit inside the name stays.
    return fullName.trimCharactersAtEnd("0123456789 ");
}

juce::String makeDisplayProductName(const juce::String& fullName, const juce::String& version)
{
    const auto major = version.upToFirstOccurrenceOf(".", false, false);
    // Example: "Tovrel 2" with "2.1.0" gives major "2" and "Tovrel 2"; with "1.4" it gives
    // "Tovrel".
    return major == "1" ? makeBaseProductName(fullName) : makeBaseProductName(fullName) + " " + major;
}

juce::String makeCompactProductName(const juce::String& fullName, const juce::String& version)
{
    return makeDisplayProductName(fullName, version).removeCharacters(" ");
}
