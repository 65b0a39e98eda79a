#pragma once

#include "services/FileAttributes.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>
#include <vector>

// Builds the System Information report from facts gathered elsewhere: a "Section" tree titled
// "System Information" with the sections Build, Plugin, Host, System, CPU and, when an editor is
// open, UI. Every row is a property of its section, in the order set.
class SystemInformationReport
{
public:
    struct Display
    {
        juce::Rectangle<int> totalArea;
        juce::Rectangle<int> userArea;
    };

    struct EditorPlacement
    {
        int zoomPercent = 100;
        float hostScale = 1.0f;
        juce::Rectangle<int> screenBounds;
        juce::Point<int> screenCentre;
        std::vector<Display> displays;
    };

    struct Facts
    {
        std::function<void(juce::ValueTree&)> extendPluginSection;
        std::optional<FileAttributes> preferencesFile;
        juce::String homeFolderName;
        juce::String executablePath;

        juce::String hostName;
        double bpm = 120.0;
        float sampleRate = 44100.0f;
        juce::String hostPath;

        juce::String osName;
        juce::String region;
        int memoryMegabytes = 0;
        double upTimeSeconds = 0.0;
        juce::String localTime;

        juce::String cpuModel;
        juce::String cpuVendor;
        int physicalCores = 0;
        int logicalCores = 0;
        int cpuSpeedMegahertz = 0;

        std::optional<EditorPlacement> editor;
    };

    static juce::ValueTree create(const juce::AudioProcessor& processor, const Facts& facts);

private:
    static juce::ValueTree createBuildSection();
    static juce::ValueTree createPluginSection(const juce::AudioProcessor& processor, const Facts& facts);
    static juce::ValueTree createHostSection(const Facts& facts);
    static juce::ValueTree createSystemSection(const Facts& facts);
    static juce::ValueTree createCpuSection(const Facts& facts);
    static juce::ValueTree createUiSection(const EditorPlacement& editor);
};
