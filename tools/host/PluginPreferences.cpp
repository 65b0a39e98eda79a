/*
 * Writes a property-list preferences file for a bundle id: getFile names it under the user's
 * application-data folder, and write replaces its contents with string pairs, making the
 * Preferences folder first.
 */
#include "PluginPreferences.h"

PluginPreferences::PluginPreferences(juce::String bundleIdToUse) : bundleId(std::move(bundleIdToUse)) {}

juce::File PluginPreferences::getFile() const
{
    return juce::File::getSpecialLocation(juce::File::userApplicationDataDirectory)
        .getChildFile("Preferences")
        .getChildFile(bundleId + ".plist");
}

bool PluginPreferences::write(juce::StringPairArray const& values) const
{
    juce::XmlElement dict("dict");
    // Each key is followed by its value as a string element, in the array's key order.
    for (auto const& key : values.getAllKeys())
    {
        dict.createNewChildElement("key")->addTextElement(key);
        dict.createNewChildElement("string")->addTextElement(values[key]);
    }
    juce::XmlElement plist("plist");
    plist.setAttribute("version", "1.0");
    plist.addChildElement(new juce::XmlElement(dict));

    auto const file = getFile();
    return file.getParentDirectory().createDirectory().wasOk() && plist.writeTo(file);
}
