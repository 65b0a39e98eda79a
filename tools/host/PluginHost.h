#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// Loads a built plugin the way a user's host does, through JUCE's VST3 and LV2 hosting formats.
class PluginHost
{
public:
    PluginHost();

    std::unique_ptr<juce::AudioPluginInstance> loadVst3(const juce::File& bundle, double sampleRate,
                                                        int blockSize, juce::String& error);
    std::unique_ptr<juce::AudioPluginInstance> loadLv2(const juce::File& bundleDirectory,
                                                       const juce::String& uri, double sampleRate,
                                                       int blockSize, juce::String& error);

private:
    std::unique_ptr<juce::AudioPluginInstance> instantiate(juce::AudioPluginFormat& format,
                                                           const juce::String& identifier, double sampleRate,
                                                           int blockSize, juce::String& error);

    juce::VST3PluginFormat vst3;
    juce::LV2PluginFormat lv2;
    juce::StringArray searchedLv2Directories;
};

// For the command-line tools: the VST3 bundle at path, or null after telling why on the error output.
std::unique_ptr<juce::AudioPluginInstance> loadVst3OrComplain(PluginHost& host, const juce::String& path,
                                                              double sampleRate, int blockSize);
