#pragma once

#include "document/PluginState.h"
#include "instance/AudioProcessor.h"
#include "instance/ProductFactory.h"

#include <memory>

// A host transport at a fixed tempo in 4/4, playing from position 0.
class TestPlayHead : public juce::AudioPlayHead
{
public:
    TestPlayHead(double rate, double tempo) : sampleRate(rate), bpm(tempo) {}

    juce::Optional<PositionInfo> getPosition() const override;
    void advance(int numSamples) { position += numSamples; }

private:
    double sampleRate;
    double bpm;
    juce::int64 position = 0;
};

// The product's processor as a host sees it, with both of its documents at hand.
class ProductInstance
{
public:
    explicit ProductInstance(std::unique_ptr<ProductFactory> factory = std::make_unique<ProductFactory>());
    ~ProductInstance();

    ServiceProvider& services() const { return *processor->getServiceProvider(); }
    PluginState& uiDocument() const;
    PluginState& audioDocument() const;
    juce::AudioProcessorParameter& parameter(int index) const { return *processor->getParameters()[index]; }

    void prepare(double sampleRate, int blockSize = 512, double bpm = 120.0);
    // Streams input (two channels) through blocks of the prepared size; the output has two channels.
    juce::AudioBuffer<float> render(juce::AudioBuffer<float> const& input);
    // One block of silence: drains the audio queue.
    void block();
    // The instance timer's message-side work.
    void tick() { processor->timerCallback(); }

    std::unique_ptr<AudioProcessor> processor;
    std::unique_ptr<TestPlayHead> playHead;
    int blockSize = 512;
    juce::MidiBuffer midiOut;
};
