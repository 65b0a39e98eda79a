#include "shell/WorkerHandler.h"

#include <algorithm>

WorkerHandler::WorkerHandler(ServiceProvider& serviceProvider, WorkerStopWaits stopWaits)
    : ServiceProviderCarrier(&serviceProvider), waits(std::move(stopWaits))
{
}

WorkerHandler::~WorkerHandler()
{
    if (anyRunning())
        stopAll();

    while (!workers.empty())
        workers.pop_back();

    // Deleting a worker whose job still runs would block for ever; such a worker is left behind.
    while (!unstoppable.empty())
    {
        auto worker = std::move(unstoppable.back());
        unstoppable.pop_back();
        if (worker->isRunning())
            worker.release();
    }
}

Worker& WorkerHandler::addWorker(std::unique_ptr<Worker> worker)
{
    return *workers.emplace_back(std::move(worker));
}

void WorkerHandler::stopAll()
{
    stopping = true;
    for (auto& worker : workers)
        worker->stop(0);

    waitForAll();
    if (!anyRunning())
        return;

    for (auto& worker : workers)
        if (worker->isRunning())
            worker->stop(waits.threadWaitMs);

    setAsideUnstoppable();
}

bool WorkerHandler::anyRunning() const
{
    return std::any_of(workers.begin(), workers.end(), [](auto& worker) { return worker->isRunning(); });
}

void WorkerHandler::waitForAll()
{
    for (auto remaining = waits.commonWaitMs; anyRunning() && remaining > 0;)
    {
        const auto step = std::min(remaining, waits.pollMs);
        waits.sleep(step);
        remaining -= step;
    }
}

// Deletes the workers that ended, last first; keeps those whose job still runs.
void WorkerHandler::setAsideUnstoppable()
{
    while (!workers.empty())
    {
        auto worker = std::move(workers.back());
        workers.pop_back();
        if (worker->isRunning())
            unstoppable.push_back(std::move(worker));
    }
}
