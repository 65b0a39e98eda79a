#pragma once

#include "shell/EventFactory.h"
#include "shell/EventResponder.h"

#include <vector>

// An event factory that keeps failure events (id 2) while no receiver can show them, and hands them over
// when one connects. A factory that delegates hands its failure events to its delegate's collection.
class CollectingEventFactory : public EventFactory, public EventResponder
{
public:
    static constexpr EventId failureId = 2;
    static constexpr int maxCollected = 100;

    explicit CollectingEventFactory(EventDispatcher& eventDispatcher);
    ~CollectingEventFactory() override;

    using EventFactory::post;
    void post(const Event& event, LinkableTaskFactory* origin = nullptr) override;
    void handleEvent(const Event& event) override;

    // A receiver connected: queue what was kept, in posting order, and stop collecting.
    void flush();
    // The receiver went away: keep failure events again until the next flush.
    void startCollecting();

    int getCollectedCount() const;
    int getDroppedCount() const;

private:
    bool collecting = true;
    std::vector<EventDispatchBase*> collected;
    int dropped = 0;

    void collect(const Event& event, LinkableTaskFactory* origin);
};
