#pragma once

#include "shell/Event.h"
#include "shell/ServiceProviderCarrier.h"

#include <juce_core/juce_core.h>

class EventFactory;
class WorkerHandler;

// A background job on a thread of its own: each start runs `job` once. Whatever the job throws is reported
// as a failure text (event 2). Jobs poll `shouldStop` or wait through `pause`, so stopping never kills them.
class Worker : public ServiceProviderCarrier
{
public:
    static constexpr EventId failureId = 2;

    Worker(ServiceProvider& serviceProvider, EventFactory& eventFactory, WorkerHandler& workerHandler,
           const juce::String& name);
    // Deleting a worker whose job still runs waits for the job to return.
    ~Worker() override;

    virtual void start();
    // Asks the job to stop, then waits up to timeoutMs; answers whether the thread has ended.
    virtual bool stop(int timeoutMs);

    bool isRunning() const { return thread.isThreadRunning(); }
    juce::String getName() const { return thread.getThreadName(); }

    // Posts a failure text unless the instance or this worker is stopping.
    void postMessage(const juce::String& text);

protected:
    virtual void job() = 0;

    bool shouldStop() const;
    // Waits up to ms, woken early by a stop request; answers false when the job should stop.
    bool pause(int ms);

private:
    class WorkerThread : public juce::Thread
    {
    public:
        WorkerThread(Worker& worker, const juce::String& name) : juce::Thread(name), owner(worker) {}
        void run() override;

    private:
        Worker& owner;
    };

    EventFactory& events;
    WorkerHandler& handler;
    WorkerThread thread;

    JUCE_DECLARE_NON_COPYABLE(Worker)
};
