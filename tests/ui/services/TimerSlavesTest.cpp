/*
 * Checks the TimerSlaves service using a fixture that registers it in the ui domain of a
 * ServiceProvider, and LoggingSlave objects that append their names to a shared log when ticked.
 * The tests rely on a slave joining the service when it is constructed and leaving it when it is
 * destroyed. They check tick order, slaves destroyed or created while a tick is running, and a
 * slave destroyed after the service itself is gone.
 */
#include "ui/services/TimerSlaves.h"

#include "shell/ServiceProvider.h"
#include "ui/services/TimerSlave.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// Logs its name on every tick, then runs an optional action.
class LoggingSlave : public TimerSlave
{
public:
    LoggingSlave(ServiceProvider const& provider, juce::StringArray& tickLog, juce::String slaveName)
        : TimerSlave(provider), log(tickLog), name(std::move(slaveName))
    {
    }

    void tick() override
    {
        // The name is logged before the action runs because the action may destroy this very
        // slave, after which no member can be touched.
        log.add(name);
        if (action)
            action();
    }

    juce::StringArray& log;
    juce::String name;
    std::function<void()> action;
};

class TimerSlavesTest : public ::testing::Test
{
protected:
    TimerSlavesTest() { services.addService(ServiceDomain::ui, std::make_unique<TimerSlaves>(&services)); }

    ~TimerSlavesTest() override { services.clearDomain(ServiceDomain::ui); }

    TimerSlaves& slaves() const { return services.getService<TimerSlaves>(ServiceDomain::ui); }

    std::unique_ptr<LoggingSlave> make(juce::String name)
    {
        return std::make_unique<LoggingSlave>(services, log, std::move(name));
    }

    ServiceProvider services;
    juce::StringArray log;
};
} // namespace

TEST_F(TimerSlavesTest, TicksInRegistrationOrderAndNoLongerADestroyedSlave)
{
    auto a = make("A");
    auto b = make("B");
    // Logs "A B". Destroying b afterwards removes it, so the next tick adds only "A".
    slaves().tick();
    b.reset();
    slaves().tick();
    EXPECT_EQ(log.joinIntoString(" "), "A B A");
}

TEST_F(TimerSlavesTest, SurvivesSlavesDestroyedAndMadeDuringATick)
{
    auto a = make("A");
    auto self = make("self");
    auto b = make("B");
    auto victim = make("victim");
    std::unique_ptr<LoggingSlave> child;
    // self destroys itself from inside its own tick, after its name has already gone into the log.
    self->action = [&] { self.reset(); };
    // victim comes after B, so it is destroyed before its turn and never logs. child is made
    // mid-tick, and the null check stops B from making a second child on the next tick.
    b->action = [&]
    {
        victim.reset();
        if (child == nullptr)
            child = make("child");
    };

    // A logs; self logs and dies; B logs, kills victim and creates child, which is not ticked in
    // this pass. That gives "A self B".
    slaves().tick();
    EXPECT_EQ(log.joinIntoString(" "), "A self B");
    // A, B and child remain, while self and victim have left the service.
    EXPECT_EQ(slaves().size(), 3);

    log.clear();
    slaves().tick();
    // child ticks after A and B, at the end of the order it joined.
    EXPECT_EQ(log.joinIntoString(" "), "A B child");
}

TEST_F(TimerSlavesTest, ASlaveOutlivingTheServiceLeavesNothing)
{
    auto late = make("late");
    // Destroys the service while late still exists, so late's destructor runs with no service to
    // leave.
    services.clearDomain(ServiceDomain::ui);
    late.reset(); // must not reach the destroyed list nor look the service up again
    SUCCEED();
}
