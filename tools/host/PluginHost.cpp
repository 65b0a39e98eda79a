/*
 * Keeps one VST3 and one LV2 format object for the host's lifetime. Both load paths resolve an
 * identifier to descriptions through the format, then instantiate the first description with every
 * bus enabled. For LV2, a bundle directory is searched only when the URI is not yet known and the
 * directory has not been searched before. loadVst3OrComplain makes the path absolute, refuses a
 * path that is not UTF-8, and reports failures on the error output.
 */
#include "PluginHost.h"

#include "SystemPath.h"

#include <iostream>

PluginHost::PluginHost() = default;

std::unique_ptr<juce::AudioPluginInstance> PluginHost::loadVst3(const juce::File& bundle, double sampleRate,
                                                                int blockSize, juce::String& error)
{
    return instantiate(vst3, bundle.getFullPathName(), sampleRate, blockSize, error);
}

std::unique_ptr<juce::AudioPluginInstance> PluginHost::loadLv2(const juce::File& bundleDirectory,
                                                               const juce::String& uri, double sampleRate,
                                                               int blockSize, juce::String& error)
{
    // The format loaded the default locations already, and every further load of the plugin list leaks in
    // the bundled lilv: a directory is searched only for a plugin not known yet, and only once.
    juce::OwnedArray<juce::PluginDescription> known;
    // Asks the format whether it already knows this URI.
    lv2.findAllTypesForFile(known, uri);
    const auto directory = bundleDirectory.getFullPathName();
    // Directories are remembered by full path. A second load of an unknown URI from the same
    // directory skips the search and fails in instantiate with "No plugin found".
    if (known.isEmpty() && !searchedLv2Directories.contains(directory))
    {
        searchedLv2Directories.add(directory);
        // Searches recursively and does not accept plugins that need asynchronous instantiation.
        lv2.searchPathsForPlugins(juce::FileSearchPath(directory), true, false);
    }
    return instantiate(lv2, uri, sampleRate, blockSize, error);
}

std::unique_ptr<juce::AudioPluginInstance> PluginHost::instantiate(juce::AudioPluginFormat& format,
                                                                   const juce::String& identifier,
                                                                   double sampleRate, int blockSize,
                                                                   juce::String& error)
{
    juce::OwnedArray<juce::PluginDescription> types;
    format.findAllTypesForFile(types, identifier);
    // With no description, the error names the identifier and the result is null.
    if (types.isEmpty())
    {
        error = "No plugin found at " + identifier;
        return nullptr;
    }

    // Only the first description is used when an identifier yields several. On failure the format
    // fills error.
    auto instance = format.createInstanceFromDescription(*types[0], sampleRate, blockSize, error);
    if (instance != nullptr)
        instance->enableAllBuses();
    return instance;
}

std::unique_ptr<juce::AudioPluginInstance> loadVst3OrComplain(PluginHost& host, const std::string& path,
                                                              double sampleRate, int blockSize)
{
    const auto absolute = SystemPath::absoluteOrComplain(path);
    // An empty result from absoluteOrComplain ends the load with null.
    if (!absolute)
        return nullptr;
    const auto bundle = SystemPath::asJuceFile(*absolute);
    if (!bundle)
    {
        std::cerr << "Could not load " << path << ": its path " << absolute->string()
                  << " is not UTF-8, and JUCE's hosting names a plugin only in UTF-8\n";
        return nullptr;
    }
    juce::String error;
    auto plugin = host.loadVst3(*bundle, sampleRate, blockSize, error);
    // The format's error text is reported, and the null result is still returned to the caller.
    if (plugin == nullptr)
        std::cerr << "Could not load " << path << ": " << error << "\n";
    return plugin;
}
