#pragma once

#include "shell/MultiInputFifo.h"
#include "shell/TaskQueue.h"

// The queue's fifo: values it drops unrun (cleared, or still queued when it dies) are dismissed.
class TaskQueue::AutoDismissingQueue : public MultiInputFifo<Task*>
{
public:
    explicit AutoDismissingQueue(int queueSize) : MultiInputFifo<Task*>(queueSize, growStep, false) {}

    ~AutoDismissingQueue() override
    {
        invalidate();
        peek();
    }

protected:
    void discard(Task*& task) override
    {
        if (task != nullptr)
            task->dismiss();
    }

private:
    static constexpr int growStep = 8;
};
