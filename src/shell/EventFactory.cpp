#include "shell/EventFactory.h"

EventFactory::EventFactory(EventDispatcher& dispatcher, PayloadRelease payloadRelease)
    : TargetedTaskFactory<EventDispatcher>(&dispatcher), actionPool(poolSize, poolGrowStep, payloadRelease),
      stringPool(poolSize, poolGrowStep, payloadRelease), intPool(poolSize, poolGrowStep, payloadRelease)
{
    addPipe(std::make_unique<Pipe<EventDispatchBase, EventFactory>>(*this, &EventFactory::repost));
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

    if (event.getKind() == Event::string)
        return fill(*stringPool.take());
    if (event.getKind() == Event::integer)
        return fill(*intPool.take());
    return fill(*actionPool.take());
}

void EventFactory::repost(EventDispatchBase& task, LinkableTaskFactory* origin)
{
    post(task.event(), origin);
}
