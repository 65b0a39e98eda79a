#pragma once

#include "shell/Event.h"
#include "shell/TargetedTaskFactory.h"

class EventDispatcher;

// The task that delivers one event to the responders of its id.
class EventDispatchBase : public TargetedTaskFactory<EventDispatcher>::TargetedTask
{
public:
    // When a pooled task lets go of its event's text. A task that may be dismissed on the audio thread keeps
    // it until taken again, so the next poster frees it instead; string events are posted off the audio
    // thread.
    enum class PayloadRelease
    {
        onDismiss,
        onRetake
    };

    static TaskKey taskKey();

    TaskKey key() const override { return taskKey(); }
    void deliver(EventDispatcher& dispatcher) override;
    virtual const Event& event() const = 0;
};
