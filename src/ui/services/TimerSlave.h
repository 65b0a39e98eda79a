#pragma once

class ServiceProvider;
class TimerSlaves;

// An object of the open editor that the instance timer ticks every 50 ms. It joins the UI domain's
// "TimerSlaves" when built (the service must be registered) and leaves it when destroyed.
class TimerSlave
{
public:
    explicit TimerSlave(ServiceProvider const& services);
    virtual ~TimerSlave();

    virtual void tick() = 0;

    ServiceProvider const& getServiceProvider() const { return services; }

private:
    friend class TimerSlaves;

    ServiceProvider const& services;
    // Kept from construction, so leaving never looks up a domain that may be gone; the service clears it
    // when it goes first.
    TimerSlaves* slaves;

    TimerSlave(TimerSlave const&) = delete;
    TimerSlave& operator=(TimerSlave const&) = delete;
};
