/*
 * Tests listener notification of a state model, the replacement of a zero reason by the default, a
 * new model's starting state, cloning, and ownership of an installed modifier. The fixture's three
 * listeners share one log, and each can run an action from inside its own call to remove itself,
 * add another listener or delete the model partway through the walk.
 */
#include "RecordingReceiver.h"
#include "state/SimpleStateModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
// Logs its calls and runs an optional action from inside the notification.
class ActingListener final : public StateModel::Listener
{
public:
    ActingListener(std::string listenerName, std::vector<std::string>& sharedLog)
        : name(std::move(listenerName)), log(sharedLog)
    {
    }

    void stateModelChanged(StateUpdateContext const& context, StateModel&, void* detail) override
    {
        log.push_back(name);
        lastContext = context;
        lastDetail = detail;
        if (action)
            action();
    }

    std::string name;
    std::vector<std::string>& log;
    std::function<void()> action;
    StateUpdateContext lastContext;
    // Starts as a non-null marker, so a test can tell that a call really passed a null detail.
    void* lastDetail = reinterpret_cast<void*>(1);
};

class StateModelNotification : public ::testing::Test
{
protected:
    std::vector<std::string> log;
    // Held by unique_ptr so that a listener can delete the model during notification.
    std::unique_ptr<SimpleStateModel<int>> model = std::make_unique<SimpleStateModel<int>>();
    ActingListener a{"A", log}, b{"B", log}, c{"C", log};

    void SetUp() override
    {
        for (auto* listener : {&a, &b, &c})
            model->addListener(listener);
    }

    void notify() { model->notifyListeners(StateUpdateContext{StateUpdateContext::local}); }
};
} // namespace

TEST_F(StateModelNotification, CallsEveryListenerInOrderWithTheContextAndNoDetail)
{
    model->notifyListeners(StateUpdateContext{0x20503});

    EXPECT_EQ(log, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(c.lastContext.getBits(), 0x20503u);
    EXPECT_EQ(c.lastDetail, nullptr);
}

TEST_F(StateModelNotification, ListenerRemovingItselfIsNotCalledAgainAndItsSuccessorOnce)
{
    // B removes itself during its call: C still runs once in that pass, and the second pass skips
    // B.
    b.action = [this] { model->removeListener(&b); };

    notify();
    notify();

    EXPECT_EQ(log, (std::vector<std::string>{"A", "B", "C", "A", "C"}));
}

TEST_F(StateModelNotification, ListenerAddedDuringTheWalkIsCalledInTheSamePass)
{
    ActingListener late{"late", log};
    // A listener added during the walk runs after C in the same pass.
    a.action = [&] { model->addListener(&late); };

    notify();

    EXPECT_EQ(log, (std::vector<std::string>{"A", "B", "C", "late"}));
}

TEST_F(StateModelNotification, ListenerDeletingTheModelEndsTheWalk)
{
    // Deleting the model inside B ends the walk before C, and A is left registered with no
    // broadcaster.
    b.action = [this] { model.reset(); };

    notify();

    EXPECT_EQ(log, (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(a.getBroadcasters().isEmpty());
}

TEST(StateModel, ReasonZeroTakesTheDefaultReasonAndKeepsTheOtherBits)
{
    struct Case
    {
        std::uint32_t given;
        std::uint8_t defaultReason;
        std::uint32_t notified;
    };
    // A zero reason takes the default and the other bits stay, so 0x20100 with default 3 gives
    // 0x20103; a non-zero reason, as in 0x00204 or 0x20005, is kept as given.
    for (auto const& [given, defaultReason, notified] :
         {Case{0x20100, 3, 0x20103}, Case{0x40400, 1, 0x40401}, Case{0x00204, 3, 0x00204},
          Case{0x20005, 2, 0x20005}})
    {
        SimpleStateModel<int> model;
        model.setDefaultContext(StateUpdateContext{defaultReason});
        std::vector<std::string> log;
        ActingListener listener{"L", log};
        model.addListener(&listener);

        model.getModifier().touch(StateUpdateContext{given});

        EXPECT_EQ(listener.lastContext.getBits(), notified) << std::hex << given;
    }
}

TEST(StateModel, StartsUnnumberedLocalAndUnnamedAndItsIdRangeWraps)
{
    SimpleStateModel<float> model;

    EXPECT_EQ(model.getId(), StateModel::unnumbered);
    EXPECT_EQ(model.getDefaultContext().getReason(), StateUpdateContext::local);
    EXPECT_TRUE(model.getName().isEmpty());
    // The range's second value is the id plus one, which wraps to 0 for the unnumbered id; with id
    // 4 it becomes (4, 5).
    EXPECT_EQ(model.getIdRange(), std::make_pair(0xffffffffu, 0u));
    EXPECT_EQ(model.getModelFlags(), 0u);
    EXPECT_EQ(&model.getModifier(), &model.getDirectModifier());

    model.setId(4);
    EXPECT_EQ(model.getIdRange(), std::make_pair(4u, 5u));
}

TEST(StateModel, CloneKeepsTheValueOnly)
{
    SimpleStateModel<int> model;
    model.getModifier().setValue(7, StateUpdateContext{});
    model.setId(3);
    model.setName("named");
    model.setDefaultContext(StateUpdateContext{StateUpdateContext::userTree});
    std::vector<std::string> log;
    ActingListener listener{"L", log};
    model.addListener(&listener);

    // The clone copies only the value: the id, name, default context and listeners start fresh,
    // and cloning notifies nobody.
    auto clone = model.clone();
    auto& copy = dynamic_cast<SimpleStateModel<int>&>(*clone);

    EXPECT_EQ(copy.getValue(), 7);
    EXPECT_EQ(copy.getId(), StateModel::unnumbered);
    EXPECT_TRUE(copy.getName().isEmpty());
    EXPECT_EQ(copy.getDefaultContext().getReason(), StateUpdateContext::local);
    EXPECT_TRUE(copy.isEmpty());
    EXPECT_EQ(&copy.getModifier(), &copy.getDirectModifier());
    EXPECT_TRUE(log.empty());
}

TEST(StateModel, InstalledModifierIsOwnedUntilRemovedOrTheModelDies)
{
    auto receiver = std::make_shared<RecordingReceiver>();
    auto data = std::make_shared<StateModelModifier::Data>();
    // A weak pointer watches the modifier's data, so the test can see when the modifier that owns
    // it is freed.
    std::weak_ptr<StateModelModifier::Data> watched = data;

    auto model = std::make_unique<SimpleStateModel<bool>>();
    model->installModifier(model->createModificationModifier({receiver, std::move(data), false, true}));
    model->setDefaultContext(StateUpdateContext{StateUpdateContext::userTree});
    EXPECT_NE(&model->getModifier(), &model->getDirectModifier());

    // Removing the modifier frees its data, restores the direct modifier and resets the default
    // context to local.
    model->removeInstalledModifier();
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(&model->getModifier(), &model->getDirectModifier());
    EXPECT_EQ(model->getDefaultContext().getReason(), StateUpdateContext::local);

    data = std::make_shared<StateModelModifier::Data>();
    watched = data;
    model->installModifier(model->createModificationModifier({receiver, std::move(data), false, true}));
    // Destroying the model also frees the data of a modifier that is still installed.
    model.reset();
    EXPECT_TRUE(watched.expired());
}
