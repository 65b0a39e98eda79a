/*
 * Holds at most one chunk under a mutex and numbers each put with a rising generation, so
 * clear(generation) forgets only the chunk that was applied.
 */
#include "audio/PendingRestore.h"

void PendingRestore::put(juce::MemoryBlock chunk)
{
    const std::lock_guard<std::mutex> held(lock);
    pending = Chunk{std::move(chunk), ++lastGeneration};
}

std::optional<PendingRestore::Chunk> PendingRestore::get() const
{
    const std::lock_guard<std::mutex> held(lock);
    // Returned by value, so the caller reads its copy after the lock is released.
    return pending;
}

void PendingRestore::clear(juce::uint64 appliedGeneration)
{
    const std::lock_guard<std::mutex> held(lock);
    if (pending.has_value() && pending->generation == appliedGeneration)
        pending.reset();
}

void PendingRestore::clear()
{
    const std::lock_guard<std::mutex> held(lock);
    pending.reset();
}
