#pragma once

#include "HostPlayHead.h"

#include <juce_audio_processors/juce_audio_processors.h>

// Streams a stereo signal through a prepared plugin in host-sized blocks, advancing the transport after
// each block, and returns the stereo output. The MIDI, placed on the signal's timeline, goes to each block
// it falls into.
juce::AudioBuffer<float> renderInBlocks(juce::AudioPluginInstance& plugin, HostPlayHead& playHead,
                                        const juce::AudioBuffer<float>& input, int blockSize,
                                        const juce::MidiBuffer& midiIn = {});
