#pragma once

#include <juce_core/juce_core.h>

#include <mutex>
#include <optional>

// A state chunk the host restored while the message thread could not be reached. Until the message thread
// has applied it, saves return it, so the host gets back the state it gave. Any thread; the lock is held
// only for a copy.
class PendingRestore
{
public:
    struct Chunk
    {
        juce::MemoryBlock data;
        juce::uint64 generation = 0;
    };

    // Replaces what is pending.
    void put(juce::MemoryBlock chunk);
    std::optional<Chunk> get() const;
    // Forgets the chunk once it has been applied, unless a later one took its place.
    void clear(juce::uint64 appliedGeneration);
    void clear();

private:
    mutable std::mutex lock;
    std::optional<Chunk> pending;
    juce::uint64 lastGeneration = 0;
};
