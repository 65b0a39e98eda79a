#include "shell/EventDispatcher.h"

#include "shell/EventResponder.h"

namespace
{
constexpr int erasedMarker = -1000;
constexpr int reservedDeliveryDepth = 8;
} // namespace

EventDispatcher::Entry::Entry()
{
    runningPositions.ensureStorageAllocated(reservedDeliveryDepth);
}

// Stops every delivery still walking this entry.
EventDispatcher::Entry::~Entry()
{
    count = erasedMarker;
    for (auto* position : runningPositions)
        *position = erasedMarker;
}

EventDispatcher::~EventDispatcher()
{
    // Responders that outlive us must leave us alone when they die.
    for (auto& [id, entry] : entries)
        for (auto* responder : entry->responders)
            if (responder->dispatcher == this)
                responder->dispatcher = nullptr;
    entries.clear();
}

void EventDispatcher::addResponder(EventResponder& responder, EventId id)
{
    jassert(responder.dispatcher == this);

    auto& entry = entries[id];
    if (entry == nullptr)
        entry = std::make_unique<Entry>();
    else if (entry->responders.contains(&responder))
        return;

    const auto oldCount = entry->count;
    entry->responders.add(&responder);
    ++entry->count;
    for (auto* position : entry->runningPositions)
        if (*position >= oldCount)
            ++*position;
}

void EventDispatcher::removeResponder(EventResponder& responder)
{
    for (auto it = entries.begin(); it != entries.end();)
    {
        auto& entry = *it->second;
        const auto index = entry.responders.indexOf(&responder);
        if (index >= 0)
        {
            entry.responders.remove(index);
            --entry.count;
            for (auto* position : entry.runningPositions)
                if (*position >= index)
                    --*position;
        }

        it = entry.count == 0 ? entries.erase(it) : std::next(it);
    }
}

void EventDispatcher::dispatch(const Event& event)
{
    const auto found = entries.find(event.getId());
    if (found == entries.end())
        return;

    auto& entry = *found->second;
    int position = 0;
    entry.runningPositions.add(&position);

    while (position < entry.count)
    {
        entry.responders.getUnchecked(position)->handleEvent(event);
        if (position == erasedMarker)
            return;
        ++position;
    }

    entry.runningPositions.removeFirstMatchingValue(&position);
}

int EventDispatcher::countResponders(EventId id) const
{
    const auto found = entries.find(id);
    return found == entries.end() ? 0 : found->second->count;
}
