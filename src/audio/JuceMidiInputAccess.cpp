/*
 * Wraps at most one juce::MidiInput. Open always closes the previous input first, start and stop
 * do nothing while none is open, and the destructor closes the input so it is stopped before it is
 * freed.
 */
#include "audio/JuceMidiInputAccess.h"

JuceMidiInputAccess::~JuceMidiInputAccess()
{
    close();
}

juce::Array<juce::MidiDeviceInfo> JuceMidiInputAccess::getAvailableDevices()
{
    return juce::MidiInput::getAvailableDevices();
}

juce::Array<juce::MidiDeviceInfo> JuceMidiInputAccess::getAvailableOutputDevices()
{
    return juce::MidiOutput::getAvailableDevices();
}

bool JuceMidiInputAccess::open(const juce::String& identifier, juce::MidiInputCallback& callback)
{
    close();
    input = juce::MidiInput::openDevice(identifier, &callback);
    return input != nullptr;
}

void JuceMidiInputAccess::start()
{
    if (input != nullptr)
        input->start();
}

void JuceMidiInputAccess::stop()
{
    if (input != nullptr)
        input->stop();
}

void JuceMidiInputAccess::close()
{
    stop();
    input.reset();
}
