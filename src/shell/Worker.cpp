/*
 * Runs a subclass's job on its own thread and turns what the job throws into a failure event.
 * Stopping is cooperative. A stop request sets the thread's exit flag and wakes any pause, and the
 * job ends when it polls shouldStop or pause returns false. Waits are timed through the handler's
 * WorkerStopWaits.
 */
#include "shell/Worker.h"

#include "shell/EventFactory.h"
#include "shell/MarkupEscape.h"
#include "shell/StringEvent.h"
#include "shell/Utf8Decoder.h"
#include "shell/WorkerHandler.h"

#include <algorithm>
#include <exception>

Worker::Worker(ServiceProvider& serviceProvider, EventFactory& eventFactory, WorkerHandler& workerHandler,
               const juce::String& name)
    : ServiceProviderCarrier(&serviceProvider), events(eventFactory), handler(workerHandler),
      thread(*this, name)
{
}

Worker::~Worker()
{
    // The notify wakes a job sleeping in pause. A timeout of -1 waits for as long as the job
    // takes.
    thread.signalThreadShouldExit();
    thread.notify();
    thread.waitForThreadToExit(-1);
}

void Worker::start()
{
    if (!handler.isStopping())
        thread.startThread();
}

bool Worker::stop(int timeoutMs)
{
    thread.signalThreadShouldExit();
    thread.notify();

    const auto& waits = handler.getWaits();
    // Sleeps in steps of at most pollMs: 25 ms with pollMs 10 sleeps 10, 10, then 5. A timeout of
    // 0 does not wait.
    for (auto remaining = timeoutMs; thread.isThreadRunning() && remaining > 0;)
    {
        const auto step = std::min(remaining, waits.pollMs);
        waits.sleep(step);
        remaining -= step;
    }
    return !thread.isThreadRunning();
}

void Worker::postMessage(const juce::String& text)
{
    if (!shouldStop())
        events.post(StringEvent(failureId, text));
}

bool Worker::shouldStop() const
{
    return handler.isStopping() || thread.threadShouldExit();
}

// The answer is read again after the wait, so a stop request that arrives during the wait gives
// false.
bool Worker::pause(int ms)
{
    if (!shouldStop())
        thread.wait(ms);
    return !shouldStop();
}

void Worker::WorkerThread::run()
{
    // A stop requested before the thread got going skips the job entirely.
    if (owner.shouldStop())
        return;

    try
    {
        owner.job();
    }
    catch (const std::exception& e)
    {
        // The first line is the dialog's plain title, the words below it its marked-up message.
        owner.postMessage("Worker " + getThreadName() + ", exception:\n" +
                          MarkupEscape::escape(Utf8Decoder::decode(e.what())));
    }
    catch (...)
    {
        owner.postMessage("Worker " + getThreadName() + ", Unknown exception");
    }
}
