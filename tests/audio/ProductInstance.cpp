/*
 * Drives the product's processor the way a host would. prepare installs a fixed-tempo play head
 * and sizes the processor. render then cuts the input into blocks of the prepared size, runs each
 * through processBlock, gathers the processor's MIDI into midiOut and advances the play head by
 * each block's length. block renders one silent block. prepare must run before render, which uses
 * the play head and blockSize.
 */
#include "ProductInstance.h"

juce::Optional<juce::AudioPlayHead::PositionInfo> TestPlayHead::getPosition() const
{
    PositionInfo info;
    // Quarter notes elapsed: at 48000 Hz and 120 bpm, position 24000 gives 24000 / 48000 * 120 /
    // 60 = 1.0.
    const auto quarterNotes = static_cast<double>(position) / sampleRate * bpm / 60.0;
    info.setBpm(bpm);
    info.setTimeSignature(TimeSignature{4, 4});
    info.setTimeInSamples(position);
    info.setPpqPosition(quarterNotes);
    info.setPpqPositionOfLastBarStart(std::floor(quarterNotes / 4.0) * 4.0);
    info.setIsPlaying(true);
    return info;
}

ProductInstance::ProductInstance(std::unique_ptr<ProductFactory> factory)
    : processor(std::make_unique<AudioProcessor>(std::move(factory)))
{
}

ProductInstance::~ProductInstance()
{
    // Members are destroyed in reverse order, so without this the play head would go before the
    // processor that holds a pointer to it.
    processor.reset();
}

PluginState& ProductInstance::uiDocument() const
{
    return dynamic_cast<PluginState&>(services().getService<PluginStateBase>(ServiceDomain::message));
}

PluginState& ProductInstance::audioDocument() const
{
    return dynamic_cast<PluginState&>(services().getService<PluginStateBase>(ServiceDomain::audio));
}

void ProductInstance::prepare(double sampleRate, int size, double bpm)
{
    blockSize = size;
    playHead = std::make_unique<TestPlayHead>(sampleRate, bpm);
    processor->setPlayHead(playHead.get());
    processor->setRateAndBufferSizeDetails(sampleRate, size);
    processor->prepareToPlay(sampleRate, size);
}

juce::AudioBuffer<float> ProductInstance::render(juce::AudioBuffer<float> const& input)
{
    // At least two channels; any extra bus channels, such as a sidechain, stay cleared, since only
    // channels 0 and 1 are copied.
    const int channels =
        std::max(processor->getTotalNumInputChannels(), processor->getTotalNumOutputChannels());
    juce::AudioBuffer<float> output(2, input.getNumSamples());
    juce::AudioBuffer<float> buffer(std::max(2, channels), blockSize);
    for (int start = 0; start < input.getNumSamples(); start += blockSize)
    {
        const int n = std::min(blockSize, input.getNumSamples() - start);
        buffer.setSize(buffer.getNumChannels(), n, false, false, true);
        buffer.clear();
        for (int channel = 0; channel < 2; ++channel)
            buffer.copyFrom(channel, 0, input, channel, start, n);
        juce::MidiBuffer midi;
        processor->processBlock(buffer, midi);
        // The block start offsets each event, so midiOut holds positions within the whole render.
        midiOut.addEvents(midi, 0, n, start);
        playHead->advance(n);
        for (int channel = 0; channel < 2; ++channel)
            output.copyFrom(channel, start, buffer, channel, 0, n);
    }
    return output;
}

void ProductInstance::block()
{
    juce::AudioBuffer<float> silence(2, blockSize);
    silence.clear();
    render(silence);
}
