#pragma once

#include "HostPlayHead.h"

#include <juce_audio_processors/juce_audio_processors.h>

// Streams a stereo signal through a prepared plugin in host-sized blocks, advancing the transport after
// each block, and returns the stereo output. MIDI events, placed by sample in the whole signal, reach
// the plugin in their blocks.
juce::AudioBuffer<float> renderInBlocks(juce::AudioPluginInstance& plugin, HostPlayHead& playHead,
                                        const juce::AudioBuffer<float>& input, int blockSize,
                                        const juce::MidiBuffer& events = {});
