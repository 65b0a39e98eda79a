#include "PluginHost.h"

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
    lv2.findAllTypesForFile(known, uri);
    const auto directory = bundleDirectory.getFullPathName();
    if (known.isEmpty() && !searchedLv2Directories.contains(directory))
    {
        searchedLv2Directories.add(directory);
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
    if (types.isEmpty())
    {
        error = "No plugin found at " + identifier;
        return nullptr;
    }

    auto instance = format.createInstanceFromDescription(*types[0], sampleRate, blockSize, error);
    if (instance != nullptr)
        instance->enableAllBuses();
    return instance;
}

std::unique_ptr<juce::AudioPluginInstance> loadVst3OrComplain(PluginHost& host, const juce::String& path,
                                                              double sampleRate, int blockSize)
{
    juce::String error;
    auto plugin = host.loadVst3(juce::File(path), sampleRate, blockSize, error);
    if (plugin == nullptr)
        std::cerr << "Could not load " << path << ": " << error << "\n";
    return plugin;
}
