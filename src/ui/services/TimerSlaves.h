#pragma once

#include "shell/Service.h"
#include "shell/ServiceProviderCarrier.h"

#include <vector>

class TimerSlave;

// The editor's objects that the instance timer ticks, in registration order. Slaves may be created and
// destroyed from inside a tick: one destroyed is not called afterwards, one created is ticked from the
// next tick on.
class TimerSlaves : public ServiceProviderCarrier, public Service
{
public:
    TOVREL_SERVICE_INTERFACE(TimerSlaves)

    explicit TimerSlaves(ServiceProvider* services) : ServiceProviderCarrier(services) {}
    // Slaves still registered are detached: they leave nothing when they are destroyed later.
    ~TimerSlaves() override;

    // The instance timer's editor step: calls every slave's tick() unless a slave is leaving.
    void tick();

    void add(TimerSlave& slave);
    void remove(TimerSlave& slave);

    int size() const;
    bool isRemoving() const { return removing; }

private:
    std::vector<TimerSlave*> slaves; // null where a slave left during a tick
    bool removing = false;
    bool ticking = false;

    void dropLeftSlaves();
};
