#include "PluginHost.h"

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
    lv2.searchPathsForPlugins(juce::FileSearchPath(bundleDirectory.getFullPathName()), true, false);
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
