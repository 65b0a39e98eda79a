#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// What the screen shows of a hosted plugin's editor opened at a zoom stored in the plugin's preferences,
// after its deferred start and some timer ticks. Empty when no editor or no picture could be had.
struct EditorScreenshot
{
    static constexpr int settleMilliseconds = 300;

    static juce::Image take(juce::AudioPluginInstance& plugin, int zoomPercent);
    // "editor-<zoom>.png", or with a suffix naming what else it shows.
    static juce::String fileName(int zoomPercent, juce::String const& suffix = {});
    // That file in the folder.
    static juce::File fileFor(juce::File const& folder, int zoomPercent, juce::String const& suffix = {});
};
