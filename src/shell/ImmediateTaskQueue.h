#pragma once

#include "shell/TaskQueue.h"

// A queue that runs and dismisses each posted task at once, in the posting thread.
class ImmediateTaskQueue : public TaskQueue
{
public:
    TOVREL_SERVICE_INTERFACE(ImmediateTaskQueue)

    using TaskQueue::TaskQueue;

    void post(Task* task) override;
};
