#pragma once

#include "HostPlayHead.h"

#include <juce_audio_processors/juce_audio_processors.h>

// Streams a stereo signal through a prepared plugin in host-sized blocks, advancing the transport after
// each block, and returns the stereo output. MIDI events, placed by sample in the whole signal, reach
// the plugin in their blocks.
juce::AudioBuffer<float> renderInBlocks(juce::AudioPluginInstance& plugin, HostPlayHead& playHead,
                                        const juce::AudioBuffer<float>& input, int blockSize,
                                        const juce::MidiBuffer& events = {});
// Streams numBlocks host blocks of a stereo source, looped, through a prepared plugin and drops the output:
// the load the benchmarks and the instruction count measure.
void streamLooped(juce::AudioPluginInstance& plugin, HostPlayHead& playHead,
                  const juce::AudioBuffer<float>& source, int blockSize, int numBlocks);
