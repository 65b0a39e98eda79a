/*
 * Chooses between the host's MIDI and one external input. The device and channel states drive
 * setInputDevice and setInputChannel, and the device is opened at once on the message thread or
 * else by a 50 ms timer poll. processMidiIn drains the callback's queue into the block. The octave
 * and note states compute a note filter, which is copied to the host processor once it is supplied
 * and is a NoteEventTarget. Atomics carry the device choice and the open state between threads.
 */
#include "audio/MidiPortsProcessor.h"

#include "audio/HostProcessor.h"
#include "audio/JuceMidiInputAccess.h"
#include "audio/NoteEventTarget.h"
#include "document/MidiExtState.h"
#include "services/Texts.h"
#include "shell/EventFactory.h"
#include "shell/ServiceProvider.h"
#include "shell/StringEvent.h"

#include <cstdint>

namespace
{
// Id of the string event that reports a device that could not be opened.
constexpr int failureEventId = 2;
constexpr int devicePollMilliseconds = 50;
} // namespace

// Without an injected access the JUCE device layer is used; device names are listed only here, so
// devices added later do not appear in the name lists.
MidiPortsProcessor::MidiPortsProcessor(ServiceProvider& serviceProvider,
                                       std::unique_ptr<MidiInputAccess> access)
    : AudioNode(serviceProvider), events(serviceProvider.findService<EventFactory>(ServiceDomain::shared)),
      inputs(access != nullptr ? std::move(access) : std::make_unique<JuceMidiInputAccess>())
{
    for (const auto& device : inputs->getAvailableDevices())
        inputNames.add(device.name);
    for (const auto& device : inputs->getAvailableOutputDevices())
        outputNames.add(device.name);
    // When the host processor is supplied, it becomes the note target and any filter chosen
    // earlier is copied. copyNoteFilter could not deliver such a filter while noteTarget was null.
    serviceProvider.fillServiceDelayed<HostProcessor>(processor, ServiceDomain::audio,
                                                      [this](HostProcessor& registered)
                                                      {
                                                          noteTarget =
                                                              dynamic_cast<NoteEventTarget*>(&registered);
                                                          if (noteFilter.has_value())
                                                              copyNoteFilter();
                                                      });
    startTimer(devicePollMilliseconds);
}

MidiPortsProcessor::~MidiPortsProcessor()
{
    // The timer stops first so no pending device change reopens the input during teardown; the
    // listeners are dropped before the input closes.
    stopTimer();
    inputs->stop();
    while (!listeners.empty())
        listeners.pop_back();
    inputs->close();
}

bool MidiPortsProcessor::isInputDirect() const
{
    // Direct means no device is chosen and none is open; the host's MIDI then passes through
    // untouched.
    return !inputOpen.load() && inDevice.load() == 0;
}

bool MidiPortsProcessor::isInputValid() const
{
    // Valid when the open state matches the choice; a chosen device that failed to open, or is not
    // yet open, makes it invalid.
    return (inDevice.load() != 0) == inputOpen.load();
}

void MidiPortsProcessor::processMidiIn(juce::MidiBuffer& midi)
{
    if (isInputDirect())
    {
        // Even while unused, the queue is emptied each block, so nothing collected earlier reaches
        // a later block.
        inputCallback.discardMessages();
        return;
    }
    // The external input's messages replace the host's events instead of joining them.
    midi.clear();
    inputCallback.takeMessages(midi);
}

void MidiPortsProcessor::processMidiOut(juce::AudioBuffer<float>&, juce::MidiBuffer& midi)
{
    if (!isInputDirect())
        midi.clear();
}

void MidiPortsProcessor::connectStates(MidiState& midi)
{
    addMidiInStates(midi.inDevice, midi.inChannel);
    // Only the extended MIDI state carries octave and note settings.
    if (auto* withNote = dynamic_cast<MidiExtState*>(&midi))
        addMidiInNoteStates(withNote->inOctave, withNote->inNote);
}

void MidiPortsProcessor::addMidiInStates(EnumState<MidiDevice>& device, EnumState<MidiChannel>& channel)
{
    listeners.push_back(device.createValueAdapterListener(
        true, [this](ValueAdapter& adapter, StateUpdateContext) { setInputDevice(adapter.getIndex()); }));
    listeners.push_back(channel.createValueAdapterListener(
        true, [this](ValueAdapter& adapter, StateUpdateContext) { setInputChannel(adapter.getIndex()); }));
}

void MidiPortsProcessor::addMidiInNoteStates(EnumState<MidiOctave>& octave, EnumState<MidiOctaveNote>& note)
{
    // Stored because the shared recompute reads both states, whichever one changed.
    octaveState = &octave;
    noteState = &note;
    auto recompute = [this](ValueAdapter&, StateUpdateContext)
    { setNoteSelection(octaveState->getIndex(), noteState->getIndex()); };
    // Only the note listener passes true, so the filter is computed once at connection, after both
    // pointers are set; the octave listener reacts only to later changes.
    listeners.push_back(octave.createValueAdapterListener(false, recompute));
    listeners.push_back(note.createValueAdapterListener(true, recompute));
}

void MidiPortsProcessor::setInputDevice(int index)
{
    // The index is stored first so that a later apply from the timer sees the newest choice.
    inDevice.store(index);
    // Opening a device may block: never on the audio thread.
    if (juce::MessageManager::existsAndIsCurrentThread())
        applyInputDevice();
    else
        deviceChangePending.store(true);
}

void MidiPortsProcessor::timerCallback()
{
    applyPendingDeviceChange();
}

void MidiPortsProcessor::applyPendingDeviceChange()
{
    // exchange reads and clears the flag in one step, so a choice made meanwhile sets it again for
    // the next tick.
    if (deviceChangePending.exchange(false))
        applyInputDevice();
}

void MidiPortsProcessor::applyInputDevice()
{
    const int index = inDevice.load();
    // Any open input is closed before the new choice is applied, even when the same device is
    // chosen again.
    inputs->close();
    inputOpen.store(false);
    if (index == 0)
        return;

    const auto devices = inputs->getAvailableDevices();
    // Index k maps to devices[k - 1] of the current list; an index out of range, such as 5 with
    // three devices, gives an empty identifier and a failure event.
    const auto identifier =
        index >= 1 && index <= devices.size() ? devices[index - 1].identifier : juce::String();
    if (identifier.isNotEmpty() && inputs->open(identifier, inputCallback))
    {
        inputs->start();
        // inputOpen is set only after start, so the audio thread switches to the queue once the
        // device is running.
        inputOpen.store(true);
    }
    else
    {
        postOpenFailure();
    }
}

void MidiPortsProcessor::postOpenFailure()
{
    // Without an event factory no message is posted; the failure still shows through isInputValid.
    if (events != nullptr)
        events->post(StringEvent(failureEventId, Texts::getInstance().errorMidiOpenDeviceFailed.getText()));
}

std::optional<int> MidiPortsProcessor::noteFilterFor(int octave, int noteIndex)
{
    if (octave == 0)
        return std::nullopt;
    // 128 is kept although no MIDI note has that number: the user chose a note that never triggers. The
    // values come as stored, any 32-bit number: computed in 64 bits, nothing overflows.
    const auto note = std::int64_t{noteIndex} + 12 * std::int64_t{octave} - 12;
    // Octave 5 with index 9 gives 9 + 60 - 12 = 57; a negative result, or one above 128, means no
    // filter.
    if (note < 0 || note > 128)
        return std::nullopt;
    return static_cast<int>(note);
}

void MidiPortsProcessor::setNoteSelection(int octave, int noteIndex)
{
    noteFilter = noteFilterFor(octave, noteIndex);
    copyNoteFilter();
}

void MidiPortsProcessor::copyNoteFilter()
{
    // A disabled filter passes note 0, which the target disregards while the filter is disabled.
    if (noteTarget != nullptr)
        noteTarget->setNoteFilter(noteFilter.has_value(), noteFilter.value_or(0));
}
