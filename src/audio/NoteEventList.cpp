/*
 * Keeps the events sorted as they are added, so the list can be cut at a sample position with a
 * binary search.
 */
#include "audio/NoteEventList.h"

#include <algorithm>

NoteEventList::NoteEventList()
{
    events.reserve(initialCapacity);
}

void NoteEventList::add(const NoteEvent& event)
{
    // In-order events are appended. An event at an equal position goes through upper_bound, which
    // inserts it after every event at that position and so keeps arrival order.
    if (events.empty() || events.back().position < event.position)
    {
        events.push_back(event);
        return;
    }
    auto after = std::upper_bound(events.begin(), events.end(), event.position,
                                  [](int position, const NoteEvent& e) { return position < e.position; });
    events.insert(after, event);
}

void NoteEventList::consume(int numSamples)
{
    auto firstKept = std::lower_bound(events.begin(), events.end(), numSamples,
                                      [](const NoteEvent& e, int position) { return e.position < position; });
    // consume(256) erases the events at 0..255 and moves an event at 300 to 44.
    events.erase(events.begin(), firstKept);
    for (auto& e : events)
        e.position -= numSamples;
}
