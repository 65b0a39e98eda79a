#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <string>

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

// For the command-line tools: the VST3 bundle at the path given, by its bytes and from the working folder, or
// null after telling why on the error output. JUCE's hosting names a plugin only by a juce::File: a path that
// is not UTF-8 is refused rather than taken for another.
std::unique_ptr<juce::AudioPluginInstance> loadVst3OrComplain(PluginHost& host, const std::string& path,
                                                              double sampleRate, int blockSize);
