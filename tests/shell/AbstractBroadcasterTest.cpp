/*
 * Exercises AbstractBroadcaster through a PingListener interface whose Recorder listeners append
 * their name to a shared log on each ping. A Recorder can also run a one-shot action from inside
 * its ping, which the tests use to add or remove listeners, destroy the broadcaster, delete the
 * listener or throw while a notify walk is in progress. The expected logs show which listeners a
 * forward walk or a last-first walk reaches when the list changes under it. Other tests cover
 * duplicate adds, listeners leaving their broadcasters when destroyed, and listeners set to delete
 * themselves once unregistered. They also cover SingleListener, which belongs to one broadcaster
 * at a time.
 */
#include "shell/AbstractBroadcaster.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
class PingListener
{
public:
    virtual ~PingListener() = default;
    virtual void ping() = 0;
};

using Broadcaster = AbstractBroadcaster<PingListener>;

// Passes deleteWhenUnregistered to the base class; destroyedFlag, when given, lets a test observe
// a deletion the broadcaster performs itself.
class Recorder : public Broadcaster::Listener
{
public:
    Recorder(std::string nameToLog, std::vector<std::string>& logToWrite, bool deleteWhenUnregistered = false,
             bool* destroyedFlag = nullptr)
        : Broadcaster::Listener(deleteWhenUnregistered), name(std::move(nameToLog)), log(logToWrite),
          destroyed(destroyedFlag)
    {
    }

    ~Recorder() override
    {
        if (destroyed != nullptr)
            *destroyed = true;
    }

    void ping() override
    {
        log.push_back(name);
        // std::exchange empties onNextPing before the action runs, so each action fires once.
        // Without that, A's action in the nested-walk test would start a new walk that pings A
        // again, and this would never end.
        if (auto action = std::exchange(onNextPing, {}))
            action();
    }

    std::function<void()> onNextPing;

private:
    std::string name;
    // Held by reference, so the vector must outlive the recorder; the tests declare the log before
    // any Recorder.
    std::vector<std::string>& log;
    bool* destroyed;
};

void notifyAll(Broadcaster& broadcaster)
{
    broadcaster.notify([](PingListener& listener) { listener.ping(); });
}

class AbstractBroadcasterTest : public ::testing::Test
{
protected:
    AbstractBroadcasterTest()
    {
        for (auto* recorder : {&a, &b, &c})
            broadcaster.addListener(recorder);
    }

    std::vector<std::string> log;
    Broadcaster broadcaster;
    // The recorders are declared after the broadcaster and are therefore destroyed first, while
    // the broadcaster they leave on destruction is still alive.
    Recorder a{"A", log}, b{"B", log}, c{"C", log};
};

TEST(AbstractBroadcasterWalk, NeitherSkipsNorRepeatsWhenTheListChangesUnderIt)
{
    using R = Recorder;
    struct Case
    {
        const char* description;
        std::function<void(Broadcaster&, R& a, R& b, R& c, R& d)> arrange;
        std::vector<std::string> expected;
    };
    // Forward walk rules: a listener removed before it is reached is skipped, a removal behind the
    // walk has no effect, and a listener added during the walk is appended and still called.
    const std::vector<Case> cases{
        {"B removes itself",
         [](Broadcaster& br, R&, R& b, R&, R&) { b.onNextPing = [&] { br.removeListener(&b); }; },
         {"A", "B", "C"}},
        {"A removes B before it is reached",
         [](Broadcaster& br, R& a, R& b, R&, R&) { a.onNextPing = [&] { br.removeListener(&b); }; },
         {"A", "C"}},
        {"C removes A, already called",
         [](Broadcaster& br, R& a, R&, R& c, R&) { c.onNextPing = [&] { br.removeListener(&a); }; },
         {"A", "B", "C"}},
        {"B removes A and itself",
         [](Broadcaster& br, R& a, R& b, R&, R&)
         {
             b.onNextPing = [&]
             {
                 br.removeListener(&a);
                 br.removeListener(&b);
             };
         },
         {"A", "B", "C"}},
        {"B adds D, appended and called",
         [](Broadcaster& br, R&, R& b, R&, R& d) { b.onNextPing = [&] { br.addListener(&d); }; },
         {"A", "B", "C", "D"}},
    };

    for (const auto& change : cases)
    {
        SCOPED_TRACE(change.description);
        std::vector<std::string> log;
        Broadcaster broadcaster;
        // Each case builds a fresh broadcaster and log. D is only registered if the case's action
        // adds it.
        R a{"A", log}, b{"B", log}, c{"C", log}, d{"D", log};
        for (auto* recorder : {&a, &b, &c})
            broadcaster.addListener(recorder);

        // arrange only installs one-shot actions; the list actually changes during the notifyAll
        // that follows.
        change.arrange(broadcaster, a, b, c, d);
        notifyAll(broadcaster);

        EXPECT_EQ(log, change.expected);
    }
}

TEST(AbstractBroadcasterWalk, LastFirstWalkNeitherSkipsNorRepeatsWhenTheListChangesUnderIt)
{
    using R = Recorder;
    struct Case
    {
        const char* description;
        std::function<void(Broadcaster&, R& a, R& b, R& c, R& d)> arrange;
        std::vector<std::string> expected;
    };
    // Walking from the end, a listener appended during the walk lands behind the walk's position,
    // so D is never called. Removing a listener the walk has not reached yet (B, when C runs
    // first) skips it.
    const std::vector<Case> cases{
        {"nothing changes", [](Broadcaster&, R&, R&, R&, R&) {}, {"C", "B", "A"}},
        {"B removes itself",
         [](Broadcaster& br, R&, R& b, R&, R&) { b.onNextPing = [&] { br.removeListener(&b); }; },
         {"C", "B", "A"}},
        {"C removes B before it is reached",
         [](Broadcaster& br, R&, R& b, R& c, R&) { c.onNextPing = [&] { br.removeListener(&b); }; },
         {"C", "A"}},
        {"A removes C, already called",
         [](Broadcaster& br, R& a, R&, R& c, R&) { a.onNextPing = [&] { br.removeListener(&c); }; },
         {"C", "B", "A"}},
        {"B removes C and itself",
         [](Broadcaster& br, R&, R& b, R& c, R&)
         {
             b.onNextPing = [&]
             {
                 br.removeListener(&c);
                 br.removeListener(&b);
             };
         },
         {"C", "B", "A"}},
        {"B adds D, not called",
         [](Broadcaster& br, R&, R& b, R&, R& d) { b.onNextPing = [&] { br.addListener(&d); }; },
         {"C", "B", "A"}},
    };

    for (const auto& change : cases)
    {
        SCOPED_TRACE(change.description);
        std::vector<std::string> log;
        Broadcaster broadcaster;
        R a{"A", log}, b{"B", log}, c{"C", log}, d{"D", log};
        for (auto* recorder : {&a, &b, &c})
            broadcaster.addListener(recorder);

        change.arrange(broadcaster, a, b, c, d);
        broadcaster.notifyLastFirst([](PingListener& listener) { listener.ping(); });

        EXPECT_EQ(log, change.expected);
    }
}

TEST(AbstractBroadcasterWalk, LastFirstWalkReturnsRightAfterTheCallThatDestroyedTheBroadcaster)
{
    std::vector<std::string> log;
    auto owned = std::make_unique<Broadcaster>();
    Recorder first{"A", log}, second{"B", log}, third{"C", log};
    for (auto* recorder : {&first, &second, &third})
        owned->addListener(recorder);
    // B's action destroys the broadcaster mid-walk, so the walk must stop right after B returns;
    // A, still ahead in last-first order, is never pinged.
    second.onNextPing = [&owned] { owned.reset(); };

    owned->notifyLastFirst([](PingListener& listener) { listener.ping(); });

    EXPECT_EQ(log, (std::vector<std::string>{"C", "B"}));
}

TEST_F(AbstractBroadcasterTest, NestedWalksKeepTheirPlacesWhenTheInnerOneRemoves)
{
    // Trace: the outer walk pings A, and A's action runs a full inner walk A, B, C in which B
    // removes itself. The outer walk then resumes past the removed B and pings C, giving A, A, B,
    // C, C and two listeners left.
    a.onNextPing = [this] { notifyAll(broadcaster); };
    b.onNextPing = [this] { broadcaster.removeListener(&b); };

    notifyAll(broadcaster);

    EXPECT_EQ(log, (std::vector<std::string>{"A", "A", "B", "C", "C"}));
    EXPECT_EQ(broadcaster.size(), 2);
}

TEST_F(AbstractBroadcasterTest, WalkReturnsRightAfterTheCallThatDestroyedTheBroadcaster)
{
    auto owned = std::make_unique<Broadcaster>();
    Recorder first{"A", log}, second{"B", log}, third{"C", log};
    for (auto* recorder : {&first, &second, &third})
        owned->addListener(recorder);
    second.onNextPing = [&owned] { owned.reset(); };

    // B's action destroys the broadcaster mid-walk, so the walk must stop right after B returns
    // and C is never pinged.
    notifyAll(*owned);

    EXPECT_EQ(log, (std::vector<std::string>{"A", "B"}));
    // Every listener was told, so none keeps a pointer to the dead broadcaster.
    for (auto* recorder : {&first, &second, &third})
        EXPECT_TRUE(recorder->getBroadcasters().isEmpty());
}

TEST_F(AbstractBroadcasterTest, AddingTwiceKeepsOneEntry)
{
    // A is already registered, so this second add is ignored and A is still pinged once per walk.
    broadcaster.addListener(&a);

    EXPECT_EQ(broadcaster.size(), 3);
    notifyAll(broadcaster);
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(AbstractBroadcasterTest, ListenerLeavesEveryBroadcasterWhenDestroyed)
{
    Broadcaster other;
    auto listener = std::make_unique<Recorder>("X", log);
    broadcaster.addListener(listener.get());
    other.addListener(listener.get());

    // Destroying the listener removes it from both broadcasters: the fixture broadcaster is back
    // to its three recorders and the other one is empty.
    listener.reset();

    EXPECT_EQ(broadcaster.size(), 3);
    EXPECT_TRUE(other.isEmpty());
}

TEST_F(AbstractBroadcasterTest, ListenerDeletingItselfDuringTheWalkLetsTheWalkGoOn)
{
    auto* doomed = new Recorder("X", log);
    // C is removed and added again so that X sits between B and C. The walk must still reach C
    // after X deletes itself from inside its own ping.
    broadcaster.removeListener(&c);
    broadcaster.addListener(doomed);
    broadcaster.addListener(&c);
    doomed->onNextPing = [doomed] { delete doomed; };

    notifyAll(broadcaster);

    EXPECT_EQ(log, (std::vector<std::string>{"A", "B", "X", "C"}));
}

TEST_F(AbstractBroadcasterTest, ThrowingCallbackLeavesTheBroadcasterUsable)
{
    b.onNextPing = [] { throw std::runtime_error("listener failed"); };
    // B's exception propagates out of notify. The next walk, in which A removes itself, must still
    // reach B and C in order.
    EXPECT_THROW(notifyAll(broadcaster), std::runtime_error);

    log.clear();
    a.onNextPing = [this] { broadcaster.removeListener(&a); };
    notifyAll(broadcaster);

    EXPECT_EQ(log, (std::vector<std::string>{"A", "B", "C"}));
}

// With deleteWhenUnregistered set, destroying the first broadcaster leaves the listener alive
// because the second still holds it. Removing it from the second deletes it.
TEST(AbstractBroadcasterSelfDelete, ListenerIsDeletedWhenItsLastBroadcasterLetsGo)
{
    std::vector<std::string> log;
    bool destroyed = false;
    auto first = std::make_unique<Broadcaster>();
    Broadcaster second;
    auto* listener = new Recorder("X", log, true, &destroyed);
    first->addListener(listener);
    second.addListener(listener);

    first.reset();
    EXPECT_FALSE(destroyed);

    second.removeListener(listener);
    EXPECT_TRUE(destroyed);
}

class SingleRecorder : public Broadcaster::SingleListener
{
public:
    explicit SingleRecorder(bool deleteWhenUnregistered = false, bool* destroyedFlag = nullptr)
        : Broadcaster::SingleListener(deleteWhenUnregistered), destroyed(destroyedFlag)
    {
    }
    ~SingleRecorder() override
    {
        if (destroyed != nullptr)
            *destroyed = true;
    }
    void ping() override {}

private:
    bool* destroyed;
};

TEST(AbstractBroadcasterSingleListener, BelongsToOneBroadcasterAtATime)
{
    Broadcaster first, second;
    {
        SingleRecorder listener;
        first.addListener(&listener);
        // Adding a SingleListener to a second broadcaster takes it out of the first.
        second.addListener(&listener);

        EXPECT_TRUE(first.isEmpty());
        ASSERT_EQ(listener.getBroadcasters().size(), 1);
        EXPECT_EQ(listener.getBroadcasters()[0], &second);
    }
    // The listener's destruction at the end of the inner scope removed it from second.
    EXPECT_TRUE(second.isEmpty());
}

TEST(AbstractBroadcasterSingleListener, SelfDeletingListenerDiesWithItsBroadcaster)
{
    bool destroyed = false;
    auto broadcaster = std::make_unique<Broadcaster>();
    // The broadcaster receives a bare new'd listener; the test expects it to be deleted when the
    // broadcaster is destroyed.
    broadcaster->addListener(new SingleRecorder(true, &destroyed));

    broadcaster.reset();

    EXPECT_TRUE(destroyed);
}
} // namespace
