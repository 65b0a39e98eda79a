#pragma once

#include "audio/AbstractMidiPortsProcessor.h"
#include "audio/AudioNode.h"
#include "audio/MidiInputAccess.h"
#include "audio/MidiInputCallback.h"
#include "document/MidiChannel.h"
#include "document/MidiDevice.h"
#include "document/MidiOctave.h"
#include "document/MidiOctaveNote.h"
#include "state/EnumState.h"

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

class EventFactory;
class HostProcessor;
class MidiState;
class NoteEventTarget;
class StateListener;

// Replaces the host's MIDI by an external MIDI input device when one is chosen, filters its channel, and
// computes the note that alone triggers. Devices are opened and closed on the message thread only: a
// choice made while the audio thread applies state changes is taken up by a timer.
class MidiPortsProcessor : public AudioNode, public AbstractMidiPortsProcessor, private juce::Timer
{
public:
    explicit MidiPortsProcessor(ServiceProvider& serviceProvider,
                                std::unique_ptr<MidiInputAccess> access = nullptr);
    ~MidiPortsProcessor() override;

    void processMidiIn(juce::MidiBuffer& midi) override;
    void processMidiOut(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    juce::StringArray getInputDeviceNames() const override { return inputNames; }
    // The system's MIDI outputs when the instance was built.
    juce::StringArray getOutputDeviceNames() const { return outputNames; }
    bool isInputDirect() const override;
    bool isInputValid() const override;

    // Listens to the document's MIDI settings: device and channel, and the note filter when midi has one.
    void connectStates(MidiState& midi);
    // Listens to the MIDI settings; each listener applies the current value at once.
    void addMidiInStates(EnumState<MidiDevice>& device, EnumState<MidiChannel>& channel);
    void addMidiInNoteStates(EnumState<MidiOctave>& octave, EnumState<MidiOctaveNote>& note);

    // 0: the host's MIDI; k: the k-th device available now.
    void setInputDevice(int index);
    // Opens or closes what the last choice asks for; the timer calls it for choices made elsewhere.
    void applyPendingDeviceChange();
    void setInputChannel(int channel) { inputCallback.setChannel(channel); }
    void setNoteSelection(int octave, int noteIndex);

    std::optional<int> getNoteFilter() const { return noteFilter; }
    // Octave 0 lets every note trigger, and so does a note past 128.
    static std::optional<int> noteFilterFor(int octave, int noteIndex);

    MidiInputCallback& getInputCallback() { return inputCallback; }

private:
    void timerCallback() override;
    void applyInputDevice();
    void postOpenFailure();
    void copyNoteFilter();

    EventFactory* events;
    HostProcessor* processor = nullptr;
    NoteEventTarget* noteTarget = nullptr;
    MidiInputCallback inputCallback;
    std::unique_ptr<MidiInputAccess> inputs;
    juce::StringArray inputNames;
    juce::StringArray outputNames;
    std::atomic<int> inDevice{0};
    std::atomic<bool> inputOpen{false};
    std::atomic<bool> deviceChangePending{false};
    std::optional<int> noteFilter;
    EnumState<MidiOctave>* octaveState = nullptr;
    EnumState<MidiOctaveNote>* noteState = nullptr;
    std::vector<std::unique_ptr<StateListener>> listeners;
};
