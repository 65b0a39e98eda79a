#pragma once

#include <juce_audio_devices/juce_audio_devices.h>

#include <array>
#include <atomic>
#include <vector>

// Collects what an external MIDI input delivers on the system's MIDI thread and hands it to the audio
// thread through a lock-free single-producer, single-consumer byte queue: neither thread waits for the
// other, and a message is seen by the audio thread only once it has been written completely.
class MidiInputCallback : public juce::MidiInputCallback
{
public:
    // Room for some seconds of dense playing; a message that does not fit is dropped.
    static constexpr int capacity = 16384;

    MidiInputCallback();

    // MIDI thread.
    void handleIncomingMidiMessage(juce::MidiInput* source, const juce::MidiMessage& message) override;

    // 0: every message passes; 1..16: only messages of that channel (system messages never).
    void setChannel(int newChannel) { channel.store(newChannel, std::memory_order_relaxed); }
    int getChannel() const { return channel.load(std::memory_order_relaxed); }
    static bool passes(int channel, const juce::uint8* bytes, int size);

    // Audio thread: adds the messages collected since the last call to `midi` at sample 0, in arrival
    // order.
    void takeMessages(juce::MidiBuffer& midi);
    // Bytes waiting for the audio thread.
    int getNumPending() const { return fifo.getNumReady(); }
    // Audio thread: forgets the messages collected so far.
    void discardMessages();

private:
    static constexpr int headerSize = 2;

    void read(juce::uint8* destination, int size);

    std::atomic<int> channel{1};
    juce::AbstractFifo fifo{capacity};
    std::vector<juce::uint8> storage;
    std::array<juce::uint8, capacity> message{};
};
