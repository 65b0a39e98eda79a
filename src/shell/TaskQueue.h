#pragma once

#include "shell/Service.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <memory>
#include <vector>

// Routing key of a task type that linked factories can take over; 0 for tasks that are never piped.
using TaskKey = juce::pointer_sized_int;

// A named queue that any thread posts tasks to and one thread at a time drains.
class TaskQueue : public Service
{
public:
    TOVREL_SERVICE_INTERFACE(TaskQueue)

    // One unit of work: run once, then dismissed (deleted, or returned to its pool).
    class Task
    {
    public:
        virtual ~Task() = default;
        virtual void run() = 0;
        virtual TaskKey key() const { return 0; }
        virtual void dismiss() { delete this; }
    };

    // A producer of tasks that a queue adopts; the queue collects its hooks and tells it when it goes away.
    class TaskFactory
    {
    public:
        virtual ~TaskFactory() = default;
        virtual std::unique_ptr<Task> createPreTask() { return nullptr; }
        virtual std::unique_ptr<Task> createPostTask() { return nullptr; }
        virtual void attached() {}
        virtual void detached() {}

        TaskQueue* getQueue() const noexcept { return queue; }

    private:
        friend class TaskQueue;
        TaskQueue* queue = nullptr;
    };

    class AutoDismissingQueue;

    explicit TaskQueue(int carrierCount);
    ~TaskQueue() override;

    virtual void addPreHook(std::unique_ptr<Task> hook);
    virtual void removePreHook(Task* hook, bool deleteIt);
    virtual void addPostHook(std::unique_ptr<Task> hook);
    virtual void removePostHook(Task* hook, bool deleteIt);
    virtual void post(Task* task);

    void addOwnedSource(std::unique_ptr<TaskFactory> source);
    void addSource(TaskFactory& source);

    // Runs the pre-hooks, every queued task (also those posted meanwhile), then the post-hooks.
    void process();

    void setName(const juce::String& newName) { name = newName; }
    const juce::String& getName() const noexcept { return name; }
    int getPendingCount() const noexcept { return pendingCount.load(); }

private:
    std::atomic<int> pendingCount{0};
    juce::String name;
    std::vector<std::unique_ptr<TaskFactory>> ownedSources;
    std::vector<TaskFactory*> sources;
    std::vector<std::unique_ptr<Task>> preHooks;
    std::vector<std::unique_ptr<Task>> postHooks;
    std::unique_ptr<AutoDismissingQueue> fifo;

    void attach(TaskFactory& source);
    static void removeHook(std::vector<std::unique_ptr<Task>>& hooks, Task* hook, bool deleteIt);
    static void runAll(const std::vector<std::unique_ptr<Task>>& hooks);

    JUCE_DECLARE_NON_COPYABLE(TaskQueue)
};
