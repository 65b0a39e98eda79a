/*
 * Builds one pool of dispatch tasks per event kind and posts events through them only while a
 * queue is attached. A pipe turns dispatch tasks forwarded from linked factories back into local
 * posts.
 */
#include "shell/EventFactory.h"

EventFactory::EventFactory(EventDispatcher& dispatcher, PayloadRelease payloadRelease)
    : TargetedTaskFactory<EventDispatcher>(&dispatcher), pools(payloadRelease)
{
    // Registered under EventDispatchBase's key, so receive() hands any forwarded dispatch task to
    // repost.
    addPipe(std::make_unique<Pipe<EventDispatchBase, EventFactory>>(*this, &EventFactory::repost));
}

EventFactory::Pools::Pools(PayloadRelease payloadRelease)
    : action(poolSize, poolGrowStep, payloadRelease), string(poolSize, poolGrowStep, payloadRelease),
      integer(poolSize, poolGrowStep, payloadRelease)
{
}

EventFactory::~EventFactory() = default;

void EventFactory::attached()
{
    const std::lock_guard scope(lock);
    enabled = true;
}

void EventFactory::detached()
{
    const std::lock_guard scope(lock);
    enabled = false;
}

void EventFactory::post(const Event& event, LinkableTaskFactory* origin)
{
    const std::lock_guard scope(lock);
    // While detached the event is dropped and no task is taken from a pool.
    if (enabled)
        prepare(take(event), origin);
}

bool EventFactory::isEnabled() const
{
    const std::lock_guard scope(lock);
    return enabled;
}

EventDispatchBase& EventFactory::take(const Event& event)
{
    auto fill = [&event](auto& task) -> EventDispatchBase&
    {
        task.setEvent(event);
        return task;
    };

    // String and integer events have their own pools; any other kind, action included, falls
    // through to the action pool.
    if (event.getKind() == Event::string)
        return fill(*pools.string.take());
    if (event.getKind() == Event::integer)
        return fill(*pools.integer.take());
    return fill(*pools.action.take());
}

void EventFactory::repost(EventDispatchBase& task, LinkableTaskFactory* origin)
{
    // Copies the forwarded event into a fresh local task and keeps its origin, so the link back to
    // that origin skips it.
    post(task.event(), origin);
}
