#pragma once

#include "shell/ActionEvent.h"
#include "shell/EventDispatch.h"
#include "shell/IntEvent.h"
#include "shell/MultiOutputFifo.h"
#include "shell/PriorityInheritanceMutex.h"
#include "shell/Recycler.h"
#include "shell/Service.h"
#include "shell/StringEvent.h"
#include "shell/TargetedTaskFactory.h"

class EventDispatcher;

// Posts events as pooled dispatch tasks into its queue; delivers only while a queue holds it.
// Any thread may post: taking a pooled task and queueing it allocates nothing while the pools last.
class EventFactory : public TargetedTaskFactory<EventDispatcher>, public Service
{
public:
    TOVREL_SERVICE_INTERFACE(EventFactory)

    static constexpr int poolSize = 512;
    static constexpr int poolGrowStep = 32;

    using PayloadRelease = EventDispatchBase::PayloadRelease;

    explicit EventFactory(EventDispatcher& dispatcher,
                          PayloadRelease payloadRelease = PayloadRelease::onDismiss);
    ~EventFactory() override;

    void attached() override;
    void detached() override;

    using LinkableTaskFactory::post;
    // Callers pass no origin; a pipe passes the origin of the task it forwards.
    virtual void post(const Event& event, LinkableTaskFactory* origin = nullptr);

    bool isEnabled() const;

protected:
    // Held for the whole post. Recursive, so a responder reached by an immediate delivery may post again.
    mutable PriorityInheritanceMutex lock;
    bool enabled = false;

    EventDispatchBase& take(const Event& event);

private:
    // One pool of dispatch tasks per event kind.
    struct Pools
    {
        explicit Pools(PayloadRelease payloadRelease);

        Recycler<EventDispatch<ActionEvent>, MultiOutputFifo> action;
        Recycler<EventDispatch<StringEvent>, MultiOutputFifo> string;
        Recycler<EventDispatch<IntEvent>, MultiOutputFifo> integer;
    };

    Pools pools;

    void repost(EventDispatchBase& task, LinkableTaskFactory* origin);
};
