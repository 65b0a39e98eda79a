/*
 * Runs posted tasks and hooks in a fixed order on whichever thread calls process, while any thread
 * may post into the carrier-bounded fifo. Attached factories are told when they join and when the
 * queue goes away, and the queue keeps their pre and post hooks. Hooks are owned by the queue
 * unless handed back on removal. A posted task runs once and is then dismissed.
 */
#include "shell/TaskQueue.h"

#include "shell/AutoDismissingQueue.h"

#include <algorithm>

TaskQueue::TaskQueue(int carrierCount) : fifo(std::make_unique<AutoDismissingQueue>(carrierCount)) {}

TaskQueue::~TaskQueue()
{
    // Every source first loses its queue pointer and is told it is detached, while its hooks and
    // the fifo still exist.
    for (auto* source : sources)
    {
        source->queue = nullptr;
        source->detached();
    }

    // The fifo goes first, then the hooks, and the owned factories last, so the hooks that owned
    // factories made are gone before their factories are.
    fifo.reset();
    while (!postHooks.empty())
        postHooks.pop_back();
    while (!preHooks.empty())
        preHooks.pop_back();
    sources.clear();
    while (!ownedSources.empty())
        ownedSources.pop_back();
}

void TaskQueue::addPreHook(std::unique_ptr<Task> hook)
{
    preHooks.push_back(std::move(hook));
}

void TaskQueue::removePreHook(Task* hook, bool deleteIt)
{
    removeHook(preHooks, hook, deleteIt);
}

void TaskQueue::addPostHook(std::unique_ptr<Task> hook)
{
    postHooks.push_back(std::move(hook));
}

void TaskQueue::removePostHook(Task* hook, bool deleteIt)
{
    removeHook(postHooks, hook, deleteIt);
}

void TaskQueue::post(Task* task)
{
    ++pendingCount;
    fifo->push(task);
}

void TaskQueue::addOwnedSource(std::unique_ptr<TaskFactory> source)
{
    auto& factory = *source;
    ownedSources.push_back(std::move(source));
    factory.queue = this;
    sources.push_back(&factory);

    if (auto hook = factory.createPreTask())
        preHooks.push_back(std::move(hook));
    if (auto hook = factory.createPostTask())
        postHooks.push_back(std::move(hook));

    factory.attached();
}

void TaskQueue::addSource(TaskFactory& source)
{
    source.queue = this;
    sources.push_back(&source);
    source.attached();
}

void TaskQueue::process()
{
    runAll(preHooks);

    Task* task = nullptr;
    // Each pop reads the fifo again, so tasks posted while draining also run in this pass. A null
    // task ends the pass early, and anything behind it waits for the next process call.
    while (fifo->pop(task))
    {
        --pendingCount;
        if (task == nullptr)
            break;
        task->run();
        task->dismiss();
    }

    runAll(postHooks);
}

void TaskQueue::removeHook(std::vector<std::unique_ptr<Task>>& hooks, Task* hook, bool deleteIt)
{
    auto found =
        std::find_if(hooks.begin(), hooks.end(), [hook](auto& entry) { return entry.get() == hook; });
    if (found == hooks.end())
        return;

    // A hook that is part of a larger object is handed back, not deleted.
    auto removed = std::move(*found);
    hooks.erase(found);
    // The caller keeps the object; the queue only stops holding it.
    if (!deleteIt)
        removed.release();
}

void TaskQueue::runAll(const std::vector<std::unique_ptr<Task>>& hooks)
{
    // The count is fixed before the loop, so a hook added by a running hook first runs in the next
    // pass.
    const auto count = hooks.size();
    for (size_t i = 0; i < count; ++i)
        hooks[i]->run();
}
