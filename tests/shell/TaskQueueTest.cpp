/*
 * Tests TaskQueue draining: pre hooks, then each posted task run and dismissed, then post hooks.
 * It also covers tasks posted during a drain, immediate queues, which sources add hooks, detaching
 * and dismissal on destruction, hook removal, and AutoDismissingQueue's clear. LoggedTask writes
 * its label when run and ~label when dismissed into a shared log, so each test compares one joined
 * string of what happened, in order.
 */
#include "shell/AutoDismissingQueue.h"
#include "shell/ImmediateTaskQueue.h"

#include <gtest/gtest.h>

#include <functional>

namespace task_queue_test
{
namespace
{
using Log = juce::StringArray;

// Logs its label when run and "~label" when dismissed; may run an extra action.
class LoggedTask : public TaskQueue::Task
{
public:
    LoggedTask(Log& taskLog, juce::String taskLabel, std::function<void()> onRun = {})
        : log(taskLog), label(std::move(taskLabel)), action(std::move(onRun))
    {
    }

    void run() override
    {
        log.add(label);
        if (action)
            action();
    }

    void dismiss() override
    {
        log.add("~" + label);
        // Dismissing frees the task, so a queue must not touch it after calling dismiss.
        delete this;
    }

private:
    Log& log;
    juce::String label;
    std::function<void()> action;
};

class HookingFactory : public TaskQueue::TaskFactory
{
public:
    explicit HookingFactory(Log& factoryLog) : log(factoryLog) {}

    // A factory's hooks reach a queue only when the queue owns the factory, as
    // OnlyOwnedSourcesContributeHooks expects.
    std::unique_ptr<TaskQueue::Task> createPreTask() override
    {
        return std::make_unique<LoggedTask>(log, "pre");
    }
    std::unique_ptr<TaskQueue::Task> createPostTask() override
    {
        return std::make_unique<LoggedTask>(log, "post");
    }
    void attached() override { log.add("attached"); }
    void detached() override { log.add("detached"); }

private:
    Log& log;
};

juce::String joined(const Log& log)
{
    return log.joinIntoString(" ");
}
} // namespace

TEST(TaskQueue, DrainRunsPreHooksThenEachTaskThenPostHooks)
{
    Log log;
    TaskQueue queue(4);
    queue.addPreHook(std::make_unique<LoggedTask>(log, "pre"));
    queue.addPostHook(std::make_unique<LoggedTask>(log, "post"));
    queue.post(new LoggedTask(log, "a"));
    queue.post(new LoggedTask(log, "b"));
    EXPECT_EQ(queue.getPendingCount(), 2);

    queue.process();

    // Each task is dismissed right after it runs, before the next one starts; the hooks run but
    // are not dismissed by the drain.
    EXPECT_EQ(joined(log), "pre a ~a b ~b post");
    EXPECT_EQ(queue.getPendingCount(), 0);
}

TEST(TaskQueue, TaskPostedDuringDrainRunsInTheSameDrainAfterEarlierTasks)
{
    Log log;
    TaskQueue queue(1);
    // a posts c while the drain is running; c runs in that same drain, after b.
    queue.post(new LoggedTask(log, "a", [&] { queue.post(new LoggedTask(log, "c")); }));
    queue.post(new LoggedTask(log, "b"));

    queue.process();

    EXPECT_EQ(joined(log), "a ~a b ~b c ~c");
}

TEST(TaskQueue, ImmediateQueueRunsAndDismissesInsidePost)
{
    Log log;
    ImmediateTaskQueue queue(2);
    // The immediate queue runs and dismisses inside post, leaving nothing pending.
    queue.post(new LoggedTask(log, "a"));

    EXPECT_EQ(joined(log), "a ~a");
    EXPECT_EQ(queue.getPendingCount(), 0);
}

TEST(TaskQueue, OnlyOwnedSourcesContributeHooks)
{
    Log log;
    HookingFactory plain(log); // outlives the queue, which detaches it when destroyed
    TaskQueue queue(4);
    // addSource attaches without taking ownership. Both factories are told they are attached, but
    // only the owned one's pre and post hooks run.
    queue.addSource(plain);
    queue.addOwnedSource(std::make_unique<HookingFactory>(log));
    EXPECT_EQ(plain.getQueue(), &queue);

    queue.process();

    EXPECT_EQ(joined(log), "attached attached pre post");
}

TEST(TaskQueue, DestructionDetachesSourcesBeforeDismissingQueuedTasks)
{
    Log log;
    HookingFactory plain(log);
    {
        TaskQueue queue(4);
        queue.addSource(plain);
        queue.post(new LoggedTask(log, "a"));
        queue.post(new LoggedTask(log, "b"));
    }

    // Sources are detached first, then the queued tasks are dismissed in the order posted, never
    // run.
    EXPECT_EQ(joined(log), "attached detached ~a ~b");
    EXPECT_EQ(plain.getQueue(), nullptr);
}

TEST(TaskQueue, RemovedHooksNoLongerRun)
{
    Log log;
    TaskQueue queue(4);
    LoggedTask partOfSomethingElse(log, "kept");
    // The stack hook is removed with false before the first drain and the heap hook with true
    // after it, so the log holds a single post entry.
    queue.addPreHook(std::unique_ptr<TaskQueue::Task>(&partOfSomethingElse));
    auto* owned = new LoggedTask(log, "post");
    queue.addPostHook(std::unique_ptr<TaskQueue::Task>(owned));

    queue.removePreHook(&partOfSomethingElse, false);
    queue.process();
    queue.removePostHook(owned, true);
    queue.process();

    EXPECT_EQ(joined(log), "post");
}

TEST(AutoDismissingQueue, ClearDismissesEveryQueuedTaskOnceAndKeepsLaterOnes)
{
    Log log;
    TaskQueue::AutoDismissingQueue fifo(2);
    fifo.push(new LoggedTask(log, "a"));
    fifo.push(new LoggedTask(log, "b"));

    // clear dismisses both queued tasks; the fifo then stays usable for later pushes.
    fifo.clear();
    EXPECT_EQ(joined(log), "~a ~b");

    TaskQueue::Task* task = nullptr;
    EXPECT_FALSE(fifo.pop(task));
    fifo.push(new LoggedTask(log, "c"));
    ASSERT_TRUE(fifo.pop(task));
    // A popped task is the caller's to run or dismiss.
    task->dismiss();
    EXPECT_EQ(joined(log), "~a ~b ~c");
}
} // namespace task_queue_test
