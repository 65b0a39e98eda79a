/*
 * Frames each accepted message as a two-byte big-endian length followed by its raw bytes in the
 * AbstractFifo's ring. The MIDI thread writes a whole frame or nothing, and the audio thread
 * copies frames into a scratch array and from there into the MidiBuffer.
 */
#include "audio/MidiInputCallback.h"

MidiInputCallback::MidiInputCallback() : storage(static_cast<size_t>(capacity)) {}

bool MidiInputCallback::passes(int channel, const juce::uint8* bytes, int size)
{
    if (channel == 0)
        return true;
    if (size < 1 || bytes[0] >= 0xF0)
        return false;
    // The channel is the status byte's low nibble plus one: 0x93 belongs to channel 4.
    return (bytes[0] & 0x0F) + 1 == channel;
}

void MidiInputCallback::handleIncomingMidiMessage(juce::MidiInput*, const juce::MidiMessage& incoming)
{
    const auto* bytes = incoming.getRawData();
    const int size = incoming.getRawDataSize();
    // Free space is checked for header and bytes together, so a frame is never split; sizes above
    // 0xFFFF are dropped because the header holds sixteen bits.
    if (!passes(getChannel(), bytes, size) || size > 0xFFFF || fifo.getFreeSpace() < headerSize + size)
        return;
    const juce::uint8 header[headerSize]{static_cast<juce::uint8>(size >> 8), static_cast<juce::uint8>(size)};
    int k = 0;
    fifo.write(headerSize + size)
        .forEach(
            [&](int index)
            {
                storage[static_cast<size_t>(index)] = k < headerSize ? header[k] : bytes[k - headerSize];
                ++k;
            });
}

void MidiInputCallback::read(juce::uint8* destination, int size)
{
    int k = 0;
    fifo.read(size).forEach([&](int index) { destination[k++] = storage[static_cast<size_t>(index)]; });
}

void MidiInputCallback::takeMessages(juce::MidiBuffer& midi)
{
    // Only what is complete now; later messages wait for the next block.
    int ready = fifo.getNumReady();
    while (ready >= headerSize)
    {
        juce::uint8 header[headerSize];
        read(header, headerSize);
        const int size = header[0] << 8 | header[1];
        read(message.data(), size);
        midi.addEvent(message.data(), size, 0);
        // Each frame takes its header and payload off the snapshot; frames are only ever written
        // whole, so the snapshot always ends on a frame boundary.
        ready -= headerSize + size;
    }
}

void MidiInputCallback::discardMessages()
{
    fifo.read(fifo.getNumReady());
}
