#pragma once

#include "shell/MultiOutputFifo.h"
#include "shell/Recycler.h"
#include "shell/Service.h"
#include "shell/TargetedTaskFactory.h"

#include <cstdint>
#include <vector>

class DawParameter;

// Carries host parameter changes into the "audio" queue as pooled tasks. Many changes of one parameter
// between two drains make one pending entry; after the queued tasks, its post-hook applies the newest
// value of every pending parameter whose hold is over.
class DawParameterUpdateFactory : public TargetedTaskFactory<DawParameterUpdateFactory>, public Service
{
public:
    TOVREL_SERVICE_INTERFACE(DawParameterUpdateFactory)

    class UpdateParameterTask;

    // count: the number of host parameters, each with a slot below count.
    explicit DawParameterUpdateFactory(int count);
    ~DawParameterUpdateFactory() override;

    // Any host thread: queues a task that marks the parameter pending when the queue is drained.
    void postUpdate(DawParameter& parameter);
    // Draining thread.
    void addPending(DawParameter& parameter);
    void applyDueParameters(std::uint32_t now);

    std::unique_ptr<TaskQueue::Task> createPostTask() override;

    int getPendingCount() const { return static_cast<int>(pending.size()); }

private:
    std::vector<DawParameter*> pending;
    std::vector<bool> pendingFlags;
    Recycler<UpdateParameterTask, MultiOutputFifo> taskPool;
};
