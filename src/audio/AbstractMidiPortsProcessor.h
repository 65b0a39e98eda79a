#pragma once

#include "shell/Service.h"

#include <juce_audio_basics/juce_audio_basics.h>

// External MIDI input as the block loop and the MIDI setup dialog see it.
class AbstractMidiPortsProcessor : public Service
{
public:
    TOVREL_SERVICE_INTERFACE(AbstractMidiPortsProcessor)

    // Start of a block: unless the input is direct, the block's MIDI becomes what the external input
    // delivered since the previous block, all at sample 0.
    virtual void processMidiIn(juce::MidiBuffer& midi) = 0;
    // End of a block: unless the input is direct, nothing goes on to the host's MIDI output.
    virtual void processMidiOut(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) = 0;
    // The devices found when the instance was built, in the system's order.
    virtual juce::StringArray getInputDeviceNames() const = 0;
    // The host's MIDI is used: no device chosen and none open.
    virtual bool isInputDirect() const = 0;
    // A device is open exactly when one is chosen.
    virtual bool isInputValid() const = 0;
};
