/*
 * Declares a stereo main input and output plus an optional stereo sidechain input and accepts only
 * those layouts. Audio passes through because the main channels are never touched.
 */
#include "shell/PassThroughProcessor.h"

PassThroughProcessor::PassThroughProcessor() : juce::AudioProcessor(productBuses()) {}

juce::AudioProcessor::BusesProperties PassThroughProcessor::productBuses()
{
    return BusesProperties()
        .withInput("Input", juce::AudioChannelSet::stereo(), true)
        .withOutput("Output", juce::AudioChannelSet::stereo(), true)
        .withInput("Sidechain", juce::AudioChannelSet::stereo(), false);
}

const juce::String PassThroughProcessor::getName() const
{
    return JucePlugin_Name;
}

void PassThroughProcessor::prepareToPlay(double, int) {}

bool PassThroughProcessor::isBusesLayoutSupported(const BusesLayout& layouts) const
{
    const auto stereo = juce::AudioChannelSet::stereo();
    // Input bus index 1 is the sidechain that productBuses() declares.
    const auto sidechain = layouts.getChannelSet(true, 1);
    return layouts.getMainInputChannelSet() == stereo && layouts.getMainOutputChannelSet() == stereo &&
           (sidechain.isDisabled() || sidechain == stereo);
}

void PassThroughProcessor::processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    juce::ScopedNoDenormals noDenormals;
    const auto mainChannels = getMainBusNumOutputChannels();
    // Channels beyond the main output count are zeroed. With 4 buffer channels and 2 main outputs,
    // for example, channels 2 and 3 are cleared.
    for (auto channel = mainChannels; channel < buffer.getNumChannels(); ++channel)
        buffer.clear(channel, 0, buffer.getNumSamples());
}
