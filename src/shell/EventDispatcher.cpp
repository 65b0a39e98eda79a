/*
 * Keeps one removal-safe responder list per event id, created on the first subscription and erased
 * once it empties, and delivers each dispatched event to the list for its id. On destruction it
 * clears the dispatcher pointer of every responder still subscribed, so that their own destructors
 * skip this dispatcher.
 */
#include "shell/EventDispatcher.h"

#include "shell/EventResponder.h"

EventDispatcher::~EventDispatcher()
{
    // Responders that outlive us must leave us alone when they die.
    for (auto& [id, responders] : entries)
        responders->forEach(
            [this](EventResponder& responder)
            {
                // Only responders that still point here are cleared; EventResponder's destructor
                // then finds null and never calls back into a destroyed dispatcher.
                if (responder.dispatcher == this)
                    responder.dispatcher = nullptr;
            });
    entries.clear();
}

void EventDispatcher::addResponder(EventResponder& responder, EventId id)
{
    jassert(responder.dispatcher == this);

    auto& responders = entries[id];
    if (responders == nullptr)
        responders = std::make_unique<RemovalSafeList<EventResponder>>();
    responders->add(&responder);
}

void EventDispatcher::removeResponder(EventResponder& responder)
{
    for (auto it = entries.begin(); it != entries.end();)
    {
        it->second->remove(&responder);
        // Erasing returns the next iterator, so the walk continues; an id whose last responder
        // left is dropped, and countResponders then reports 0 for it.
        it = it->second->isEmpty() ? eraseResponderEntry(it) : std::next(it);
    }
}

EventDispatcher::Entries::iterator EventDispatcher::eraseResponderEntry(Entries::iterator entry)
{
    return entries.erase(entry);
}

void EventDispatcher::dispatch(const Event& event)
{
    if (const auto found = entries.find(event.getId()); found != entries.end())
        found->second->forEach([&event](EventResponder& responder) { responder.handleEvent(event); });
}

int EventDispatcher::countResponders(EventId id) const
{
    const auto found = entries.find(id);
    return found == entries.end() ? 0 : found->second->size();
}
