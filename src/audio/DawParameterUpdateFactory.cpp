/*
 * postUpdate takes a pooled task and posts it to the queue. When the queue drains, the task's
 * deliver calls addPending, which keeps one entry per slot. The post task then runs
 * applyDueParameters after the queued tasks. It applies each parameter whose hold is over and
 * keeps the rest for a later drain.
 */
#include "audio/DawParameterUpdateFactory.h"

#include "audio/DawParameter.h"

#include <juce_core/juce_core.h>

class DawParameterUpdateFactory::UpdateParameterTask
    : public RecycableTaskFactory::RecyclableTask<
          TargetedTaskFactory<DawParameterUpdateFactory>::TargetedTask>
{
public:
    void deliver(DawParameterUpdateFactory& owner) override { owner.addPending(*parameter); }

    DawParameter* parameter = nullptr;
};

namespace
{
// Post-hook of the "audio" queue: applies the parameters whose time has come.
class DawParameterQueueHandler final : public TaskQueue::Task
{
public:
    explicit DawParameterQueueHandler(DawParameterUpdateFactory& owner) : factory(owner) {}

    void run() override { factory.applyDueParameters(juce::Time::getApproximateMillisecondCounter()); }

private:
    DawParameterUpdateFactory& factory;
};

constexpr int poolGrowStep = 8;
} // namespace

DawParameterUpdateFactory::DawParameterUpdateFactory(int count)
    : TargetedTaskFactory(this), pendingFlags(static_cast<size_t>(count)), taskPool(4 * count, poolGrowStep)
{
    pending.reserve(static_cast<size_t>(count));
}

DawParameterUpdateFactory::~DawParameterUpdateFactory() = default;

void DawParameterUpdateFactory::postUpdate(DawParameter& parameter)
{
    auto* task = taskPool.take();
    task->parameter = &parameter;
    post(task);
}

void DawParameterUpdateFactory::addPending(DawParameter& parameter)
{
    const auto slot = parameter.getSlot();
    jassert(slot < pendingFlags.size());
    // In a release build, a slot out of range is ignored rather than indexed; a slot already
    // pending adds no second entry.
    if (slot >= pendingFlags.size() || pendingFlags[slot])
        return;
    pendingFlags[slot] = true;
    pending.push_back(&parameter);
}

void DawParameterUpdateFactory::applyDueParameters(std::uint32_t now)
{
    // The list is compacted in place and keeps its order: with A, B and C pending and only B due,
    // A and C remain.
    auto kept = pending.begin();
    for (auto* parameter : pending)
    {
        if (!parameter->isDue(now))
        {
            *kept++ = parameter;
            continue;
        }
        // The flag is cleared before the apply, so a task delivered later can mark the parameter
        // pending again.
        pendingFlags[parameter->getSlot()] = false;
        parameter->applyHostValue();
    }
    pending.erase(kept, pending.end());
}

std::unique_ptr<TaskQueue::Task> DawParameterUpdateFactory::createPostTask()
{
    return std::make_unique<DawParameterQueueHandler>(*this);
}
