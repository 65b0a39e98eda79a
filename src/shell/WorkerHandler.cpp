/*
 * Keeps the workers of an instance and stops them by raising one shared flag and then polling
 * their threads within bounded waits.
 */
#include "shell/WorkerHandler.h"

#include <algorithm>

WorkerHandler::WorkerHandler(ServiceProvider& serviceProvider, WorkerStopWaits stopWaits)
    : ServiceProviderCarrier(&serviceProvider), waits(std::move(stopWaits))
{
}

// If a job still runs after stopAll, destroying its worker blocks until that job returns.
WorkerHandler::~WorkerHandler()
{
    if (anyRunning())
        stopAll();

    // A worker's destruction waits for its job, which a stop request ends.
    while (!workers.empty())
        workers.pop_back();
}

Worker& WorkerHandler::addWorker(std::unique_ptr<Worker> worker)
{
    return *workers.emplace_back(std::move(worker));
}

bool WorkerHandler::stopAll()
{
    // Raised first, so start no longer launches threads and workers stop posting messages.
    stopping = true;
    // stop(0) only signals, so all workers wind down together before any waiting starts.
    for (auto& worker : workers)
        worker->stop(0);

    waitForAll();
    // Each worker still running after commonWaitMs gets up to threadWaitMs more.
    for (auto& worker : workers)
        if (worker->isRunning())
            worker->stop(waits.threadWaitMs);
    return !anyRunning();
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
