#pragma once

#include "shell/EventDispatchBase.h"
#include "shell/RecycableTaskFactory.h"

// A pooled dispatch task holding a copy of an event of type E.
template <typename E>
class EventDispatch : public RecycableTaskFactory::RecyclableTask<EventDispatchBase>
{
public:
    explicit EventDispatch(PayloadRelease payloadRelease = PayloadRelease::onDismiss)
        : release(payloadRelease)
    {
    }

    const Event& event() const override { return carried; }

    // Shares a text rather than copying it, so filling a pooled task allocates nothing.
    void setEvent(const Event& source) { carried = E(source); }

    void dismiss() override
    {
        if (release == PayloadRelease::onDismiss)
            carried = E();
        RecycableTaskFactory::RecyclableTask<EventDispatchBase>::dismiss();
    }

private:
    E carried;
    PayloadRelease release;
};
