/*
 * Owns at most one opened MIDI input through a unique pointer; the device lists come directly from
 * JUCE's input and output device enumeration.
 */
#pragma once

#include "audio/MidiInputAccess.h"

#include <memory>

// MIDI inputs through JUCE's device layer (ALSA on Linux).
class JuceMidiInputAccess : public MidiInputAccess
{
public:
    ~JuceMidiInputAccess() override;

    juce::Array<juce::MidiDeviceInfo> getAvailableDevices() override;
    juce::Array<juce::MidiDeviceInfo> getAvailableOutputDevices() override;
    bool open(const juce::String& identifier, juce::MidiInputCallback& callback) override;
    void start() override;
    void stop() override;
    void close() override;

private:
    std::unique_ptr<juce::MidiInput> input;
};
