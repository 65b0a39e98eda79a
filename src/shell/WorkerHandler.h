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

    // Asks every worker to stop and waits a bounded time. Threads are never killed (a killed thread could
    // hold a pool or factory lock for ever): a worker whose job outlives every wait is kept alive, not
    // deleted.
    void stopAll();

    int countWorkers() const noexcept { return static_cast<int>(workers.size()); }
    int countUnstoppable() const noexcept { return static_cast<int>(unstoppable.size()); }

private:
    std::atomic<bool> stopping{false};
    std::vector<std::unique_ptr<Worker>> workers;
    std::vector<std::unique_ptr<Worker>> unstoppable;
    WorkerStopWaits waits;

    bool anyRunning() const;
    void waitForAll();
    void setAsideUnstoppable();
};
