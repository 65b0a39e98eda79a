#include "shell/CollectingEventFactory.h"

#include "shell/EventDispatcher.h"

CollectingEventFactory::CollectingEventFactory(EventDispatcher& eventDispatcher)
    : EventFactory(eventDispatcher), EventResponder(static_cast<AbstractEventDispatcher&>(eventDispatcher))
{
    collected.reserve(maxCollected);
}

CollectingEventFactory::~CollectingEventFactory()
{
    while (!collected.empty())
    {
        collected.back()->dismiss();
        collected.pop_back();
    }
}

void CollectingEventFactory::post(const Event& event, LinkableTaskFactory* origin)
{
    const std::lock_guard scope(lock);

    if (event.getId() == failureId && (!enabled || collecting))
    {
        auto* delegateFactory = dynamic_cast<EventFactory*>(&getDelegate());
        if (delegateFactory != nullptr && delegateFactory != this)
            delegateFactory->post(event, origin);
        else
            collect(event, origin);
        return;
    }

    if (enabled)
        prepare(take(event), origin);
}

void CollectingEventFactory::handleEvent(const Event& event)
{
    const std::lock_guard scope(lock);
    if (event.getId() == failureId && collecting && &getDelegate() == this)
        collect(event, nullptr);
}

void CollectingEventFactory::flush()
{
    const std::lock_guard scope(lock);
    collecting = false;
    if (!enabled)
        return;

    // By index: a delivery in the posting thread may collect again while we walk.
    const auto count = collected.size();
    for (size_t i = 0; i < count; ++i)
        enqueue(*collected[i]);
    collected.erase(collected.begin(), collected.begin() + static_cast<std::ptrdiff_t>(count));
}

void CollectingEventFactory::startCollecting()
{
    const std::lock_guard scope(lock);
    collecting = true;
}

int CollectingEventFactory::getCollectedCount() const
{
    const std::lock_guard scope(lock);
    return static_cast<int>(collected.size());
}

int CollectingEventFactory::getDroppedCount() const
{
    const std::lock_guard scope(lock);
    return dropped;
}

// Stamped now, so a kept event forwarded from a linked factory is still never sent back to it: stamped at
// the flush with this factory as its origin, it would reach that factory's responders a second time.
void CollectingEventFactory::collect(const Event& event, LinkableTaskFactory* origin)
{
    if (static_cast<int>(collected.size()) >= maxCollected)
    {
        ++dropped;
        return;
    }

    auto& task = take(event);
    stamp(task, origin);
    collected.push_back(&task);
}
