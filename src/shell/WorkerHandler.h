#pragma once

#include "shell/Service.h"
#include "shell/ServiceProviderCarrier.h"
#include "shell/Worker.h"
#include "shell/WorkerStopWaits.h"

#include <atomic>
#include <memory>
#include <vector>

// Owns the workers of an instance and stops them all when the instance goes away.
class WorkerHandler : public ServiceProviderCarrier, public Service
{
public:
    TOVREL_SERVICE_INTERFACE(WorkerHandler)

    explicit WorkerHandler(ServiceProvider& serviceProvider, WorkerStopWaits stopWaits = {});
    ~WorkerHandler() override;

    Worker& addWorker(std::unique_ptr<Worker> worker);

    bool isStopping() const noexcept { return stopping.load(); }
    const WorkerStopWaits& getWaits() const noexcept { return waits; }

    // Asks every worker to stop and waits a bounded time; answers whether all of them ended. Threads are
    // never killed (a killed thread could hold a pool or factory lock for ever) nor left behind: every job
    // ends at a stop request, and the handler's destruction waits for the last of them.
    bool stopAll();

    int countWorkers() const noexcept { return static_cast<int>(workers.size()); }

private:
    std::atomic<bool> stopping{false};
    std::vector<std::unique_ptr<Worker>> workers;
    WorkerStopWaits waits;

    bool anyRunning() const;
    void waitForAll();
};
