/*
 * Drives a plugin through stereo audio in fixed-size blocks, advancing the play head after each so
 * the next block sees the later position; renderInBlocks keeps the output while streamLooped
 * discards it.
 */
#include "RenderInBlocks.h"

juce::AudioBuffer<float> renderInBlocks(juce::AudioPluginInstance& plugin, HostPlayHead& playHead,
                                        const juce::AudioBuffer<float>& input, int blockSize,
                                        const juce::MidiBuffer& events)
{
    const auto channels =
        juce::jmax(2, plugin.getTotalNumInputChannels(), plugin.getTotalNumOutputChannels());
    juce::AudioBuffer<float> block(channels, blockSize);
    juce::AudioBuffer<float> output(2, input.getNumSamples());
    juce::MidiBuffer midi;
    for (int start = 0; start < input.getNumSamples(); start += blockSize)
    {
        const auto n = juce::jmin(blockSize, input.getNumSamples() - start);
        // The last block may be shorter: 1000 samples in blocks of 512 give 512 then 488, and the
        // buffer shrinks without reallocating.
        block.setSize(channels, n, false, false, true);
        block.clear();
        for (int ch = 0; ch < 2; ++ch)
            block.copyFrom(ch, 0, input, ch, start, n);
        midi.clear();
        // Events shift by -start, so one at sample 700 reaches the second block at 188.
        midi.addEvents(events, start, n, -start);
        plugin.processBlock(block, midi);
        playHead.advance(n);
        for (int ch = 0; ch < 2; ++ch)
            output.copyFrom(ch, start, block, ch, 0, n);
    }
    return output;
}

void streamLooped(juce::AudioPluginInstance& plugin, HostPlayHead& playHead,
                  const juce::AudioBuffer<float>& source, int blockSize, int numBlocks)
{
    const auto channels =
        juce::jmax(2, plugin.getTotalNumInputChannels(), plugin.getTotalNumOutputChannels());
    juce::AudioBuffer<float> block(channels, blockSize);
    juce::MidiBuffer midi;
    const auto span = source.getNumSamples() - blockSize;
    // Stepped block by block: the block's index times its size passes an int after 12 hours at 48 kHz.
    for (int b = 0, offset = 0; b < numBlocks; ++b, offset = (offset + blockSize) % span)
    {
        // The offset wraps modulo the source length minus one block, so each read stays inside the
        // source: with 48000 samples and blocks of 512, offsets stay below 47488.
        block.clear();
        for (int channel = 0; channel < 2; ++channel)
            block.copyFrom(channel, 0, source, channel, offset, blockSize);
        midi.clear();
        plugin.processBlock(block, midi);
        playHead.advance(blockSize);
    }
}
