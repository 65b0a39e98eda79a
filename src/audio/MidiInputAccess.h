#pragma once

#include <juce_audio_devices/juce_audio_devices.h>

// The system's MIDI devices as the MIDI ports see them: the input and output device lists and one open
// input.
class MidiInputAccess
{
public:
    virtual ~MidiInputAccess() = default;

    virtual juce::Array<juce::MidiDeviceInfo> getAvailableDevices() = 0;
    virtual juce::Array<juce::MidiDeviceInfo> getAvailableOutputDevices() = 0;
    // Closes the open input, if any, and opens the device; false when it cannot be opened.
    virtual bool open(const juce::String& identifier, juce::MidiInputCallback& callback) = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual void close() = 0;
};
