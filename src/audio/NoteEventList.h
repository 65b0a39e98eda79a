#pragma once

#include "audio/NoteEvent.h"

#include <cstddef>
#include <vector>

// Pending note events sorted by position; events at the same position keep their arrival order.
// Positions are relative to the start of the slice being processed.
class NoteEventList
{
public:
    // Room for the events of many busy blocks, so that steady use never allocates.
    static constexpr int initialCapacity = 1024;

    NoteEventList();

    void add(const NoteEvent& event);

    // Drops every event before `numSamples` and re-bases the rest onto the next slice.
    void consume(int numSamples);

    void clear() { events.clear(); }

    bool isEmpty() const { return events.empty(); }
    int size() const { return static_cast<int>(events.size()); }
    const NoteEvent& operator[](int index) const { return events[static_cast<std::size_t>(index)]; }

private:
    std::vector<NoteEvent> events;
};
