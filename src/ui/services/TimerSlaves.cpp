#include "ui/services/TimerSlaves.h"

#include "ui/services/TimerSlave.h"

#include <algorithm>

TimerSlaves::~TimerSlaves()
{
    for (auto* slave : slaves)
        if (slave != nullptr)
            slave->slaves = nullptr;
}

void TimerSlaves::tick()
{
    if (removing || ticking)
        return;

    // Walked by index up to the count at the start: a slave added by a callback waits for the next tick.
    ticking = true;
    auto const count = slaves.size();
    for (size_t i = 0; i < count; ++i)
        if (auto* slave = slaves[i])
            slave->tick();
    ticking = false;
    dropLeftSlaves();
}

void TimerSlaves::add(TimerSlave& slave)
{
    slaves.push_back(&slave);
}

void TimerSlaves::remove(TimerSlave& slave)
{
    removing = true;
    if (ticking)
        std::replace(slaves.begin(), slaves.end(), &slave, static_cast<TimerSlave*>(nullptr));
    else
        std::erase(slaves, &slave);
    removing = false;
}

int TimerSlaves::size() const
{
    return static_cast<int>(
        std::count_if(slaves.begin(), slaves.end(), [](auto* slave) { return slave != nullptr; }));
}

void TimerSlaves::dropLeftSlaves()
{
    std::erase(slaves, nullptr);
}
