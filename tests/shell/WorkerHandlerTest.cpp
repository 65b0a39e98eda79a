/*
 * Drives WorkerHandler with ScriptedWorker, a Worker whose job runs a lambda supplied by the test,
 * to check failure reports, starts made after stopAll, and how long stopping waits. The fixture
 * gives the handler a WorkerStopWaits whose sleep adds each requested pause to sleptMs. It sleeps
 * for real only when realTime is set, so tests can check the waits the handler chose without
 * spending that time. Failures reach the log through a RecordingResponder on the dispatcher that
 * EventFactory posts to, listening for Worker::failureId.
 */
#include "shell/WorkerHandler.h"
#include "RecordingResponder.h"
#include "shell/EventFactory.h"
#include "shell/ImmediateTaskQueue.h"
#include "shell/ServiceProvider.h"
#include "support/TimeScale.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <thread>

namespace
{
// Counts each run and signals entered before running its script, so a test can wait until the job
// is really inside the script.
class ScriptedWorker : public Worker
{
public:
    using Script = std::function<void(ScriptedWorker&)>;

    ScriptedWorker(ServiceProvider& serviceProvider, EventFactory& eventFactory, WorkerHandler& workerHandler,
                   Script jobScript)
        : Worker(serviceProvider, eventFactory, workerHandler, "UpdateCheck"), script(std::move(jobScript))
    {
    }

    // Waits for the thread first, because job() uses script and entered, and these members of this
    // class are destroyed before the Worker base.
    ~ScriptedWorker() override { waitUntilEnded(); }

    bool waitUntilEnded() const
    {
        // Polls about once per millisecond, up to stretched(10000) times, and reports false if the
        // worker is still running after that.
        for (int i = 0; i < stretched(10000) && isRunning(); ++i)
            juce::Thread::sleep(1);
        return !isRunning();
    }

    using Worker::pause;

    juce::WaitableEvent entered;
    std::atomic<int> runs{0};

protected:
    void job() override
    {
        ++runs;
        entered.signal();
        // Exceptions from the script are not caught here, so the Worker base decides how they are
        // reported.
        script(*this);
    }

private:
    Script script;
};

class WorkerHandlerTest : public ::testing::Test
{
protected:
    WorkerHandlerTest() { queue.addSource(events); }

    ScriptedWorker& addWorker(ScriptedWorker::Script script)
    {
        // The cast assumes addWorker returns a reference to the same ScriptedWorker it was given.
        return static_cast<ScriptedWorker&>(handler->addWorker(
            std::make_unique<ScriptedWorker>(provider, events, *handler, std::move(script))));
    }

    WorkerStopWaits countedWaits()
    {
        WorkerStopWaits waits;
        waits.sleep = [this](int ms)
        {
            sleptMs += ms;
            // Without realTime only the total is kept and the thread yields, so the handler's long
            // waits cost nothing.
            if (realTime)
                juce::Thread::sleep(ms);
            else
                std::this_thread::yield();
        };
        return waits;
    }

    ServiceProvider provider;
    EventDispatcher dispatcher;
    juce::StringArray log;
    RecordingResponder failures{dispatcher, log, "failure", {Worker::failureId}};
    EventFactory events{dispatcher};
    ImmediateTaskQueue queue{2};
    juce::WaitableEvent release;
    bool realTime = false;
    int sleptMs = 0;
    // Declared after realTime and sleptMs, which the sleep lambda reaches through this, so both
    // are set before the handler exists. Holding it in a unique_ptr lets a test destroy the
    // handler early.
    std::unique_ptr<WorkerHandler> handler = std::make_unique<WorkerHandler>(provider, countedWaits());
};
} // namespace

TEST_F(WorkerHandlerTest, EveryJobFailureIsReportedOnceWithTheWorkerName)
{
    auto& worker = addWorker(
        [](ScriptedWorker& self)
        {
            // The first run throws a std::runtime_error and every later run throws an int, giving
            // one report of each kind.
            if (self.runs == 1)
                throw std::runtime_error("no connection to /home/mk [a]|b^c");
            throw 42;
        });

    worker.start();
    ASSERT_TRUE(worker.waitUntilEnded());
    worker.start();
    ASSERT_TRUE(worker.waitUntilEnded());

    // The failure dialog takes the first line for its plain title and reads the rest as markup: the
    // exception's words follow on a line of their own, escaped, so they show whole.
    EXPECT_EQ(log, juce::StringArray(
                       "failure:2:Worker UpdateCheck, exception:\nno connection to /home/mk ^[a^]^|b^^c",
                       "failure:2:Worker UpdateCheck, Unknown exception"));
}

TEST_F(WorkerHandlerTest, StartingOnceTheInstanceStopsRunsAndPostsNothing)
{
    auto& worker = addWorker([](ScriptedWorker& self) { self.postMessage("too late"); });
    // The handler is stopped before start, so the job must never run and postMessage is never
    // reached.
    handler->stopAll();

    worker.start();

    EXPECT_TRUE(worker.waitUntilEnded());
    EXPECT_EQ(worker.runs, 0);
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(WorkerHandlerTest, StopWithoutTimeoutOnlySignals)
{
    auto& worker = addWorker([this](ScriptedWorker&) { release.wait(-1); });
    worker.start();
    ASSERT_TRUE(worker.entered.wait(stretched(10000)));

    // A zero timeout only signals and returns at once. It returns false because the job is still
    // blocked in release.wait, and it requests no sleep.
    EXPECT_FALSE(worker.stop(0));
    EXPECT_EQ(sleptMs, 0);
    release.signal();
    EXPECT_TRUE(worker.waitUntilEnded());
}

TEST_F(WorkerHandlerTest, StuckJobGetsBoundedWaitsThenTheHandlersEndWaitsForItNeverKillingIt)
{
    std::atomic<bool> finished{false};
    auto& worker = addWorker(
        [&](ScriptedWorker&)
        {
            // Blocks until the releaser thread signals, so nothing in stopAll can end the job.
            release.wait(-1);
            finished = true;
            throw std::runtime_error("reported into a dying instance");
        });
    worker.start();
    ASSERT_TRUE(worker.entered.wait(stretched(10000)));

    EXPECT_FALSE(handler->stopAll());

    // stopAll asked for a 5000 ms wait and then a 30000 ms one, and since realTime is false both
    // only yielded. The worker that did not stop stays registered.
    EXPECT_EQ(sleptMs, 5000 + 30000);
    EXPECT_EQ(handler->countWorkers(), 1);
    std::thread releaser(
        [this]
        {
            juce::Thread::sleep(20);
            release.signal();
        });
    // Destroying the handler blocks until the job returns. The releaser frees the job after 20 ms,
    // so finished is true once reset returns.
    handler.reset();
    EXPECT_TRUE(finished) << "the job ended before its worker went";
    releaser.join();
    // The job threw after being released, yet nothing was logged, because the handler was already
    // being destroyed.
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(WorkerHandlerTest, WorkersThatStopInTimeStayWithTheHandler)
{
    realTime = true;
    auto& worker = addWorker(
        [](ScriptedWorker& self)
        {
            // Stays in pause until it returns false, which the stop from stopAll brings about long
            // before 60000 ms.
            while (self.pause(60000))
            {
            }
        });
    worker.start();
    ASSERT_TRUE(worker.entered.wait(stretched(10000)));

    EXPECT_TRUE(handler->stopAll());

    // With real sleeps, the total stays under the first 5000 ms wait, so the worker ended within
    // it and the handler still counts it.
    EXPECT_LT(sleptMs, 5000);
    EXPECT_FALSE(worker.isRunning());
    EXPECT_EQ(handler->countWorkers(), 1);
}
