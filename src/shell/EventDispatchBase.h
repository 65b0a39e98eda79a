#pragma once

#include "shell/Event.h"
#include "shell/TargetedTaskFactory.h"

class EventDispatcher;

// The task that delivers one event to the responders of its id.
class EventDispatchBase : public TargetedTaskFactory<EventDispatcher>::TargetedTask
{
public:
    static TaskKey taskKey();

    TaskKey key() const override { return taskKey(); }
    void deliver(EventDispatcher& dispatcher) override;
    virtual const Event& event() const = 0;
};
