/*
 * Declares an audio processor with no editor, a single program and no saved state, whose only work
 * lies in its buses and in processBlock. productBuses() is static so that the constructor can pass
 * it to the base before the object exists.
 */
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// Stand-in processor until the product processor exists: the product's buses, audio passes unchanged.
class PassThroughProcessor : public juce::AudioProcessor
{
public:
    PassThroughProcessor();

    const juce::String getName() const override;
    void prepareToPlay(double sampleRate, int maximumBlockSize) override;
    void releaseResources() override {}
    bool isBusesLayoutSupported(const BusesLayout& layouts) const override;
    void processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;

    bool hasEditor() const override { return false; }
    juce::AudioProcessorEditor* createEditor() override { return nullptr; }
    // MIDI is accepted, but processBlock leaves the MIDI buffer unread.
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return false; }
    double getTailLengthSeconds() const override { return 0.0; }

    // JUCE asks for at least one program, so one is reported even though changing programs does
    // nothing.
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram(int) override {}
    const juce::String getProgramName(int) override { return {}; }
    void changeProgramName(int, const juce::String&) override {}

    // Nothing is saved or restored, so reloading a session brings back no processor state.
    void getStateInformation(juce::MemoryBlock&) override {}
    void setStateInformation(const void*, int) override {}

    static BusesProperties productBuses();

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(PassThroughProcessor)
};
