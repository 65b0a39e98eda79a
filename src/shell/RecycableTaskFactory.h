#pragma once

#include "shell/Recyclable.h"
#include "shell/TaskQueue.h"

// A task factory whose tasks come from pools.
class RecycableTaskFactory : public TaskQueue::TaskFactory
{
public:
    // A task that goes back to its pool when dismissed.
    template <typename Base>
    class RecyclableTask : public Base, public Recyclable
    {
    public:
        void dismiss() override { this->recycle(); }
    };
};
