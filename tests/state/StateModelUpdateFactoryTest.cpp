/*
 * Checks the factory that turns state changes into tasks for a linked peer tree. Each Side owns a
 * Pair tree whose modifiers report to a recording receiver, plus a disposer, an update context and
 * a task queue that owns the side's factory. The fixture links the audio and ui factories both
 * ways. Tasks posted through audio.factory with ui.factory as the peer wait until
 * audio.queue.process() runs. A third factory, direct, shares ui's context, delegates to
 * ui.factory and sits in an immediate queue, so a root update posted through it replaces the ui
 * tree at once and reaches the audio tree at its next drain.
 */
#include "ReceiverEnvironment.h"
#include "RecordingDisposer.h"
#include "TestComposite.h"
#include "shell/ImmediateTaskQueue.h"
#include "state/FullStateModelModification.h"
#include "state/ModuleStateModelEnvironment.h"
#include "state/SimpleStateModel.h"
#include "state/StateModelRootUpdate.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

namespace
{
// Smallest composite, with one int member and one float member; describe registers both keys, so
// each Side gets a tree with two addressable models plus the root.
struct Pair final : TestComposite<Pair>
{
    static constexpr char const* typeName = "Pair";
    static void describe(Builder& builder)
    {
        builder.addMember("count", &Pair::count).addMember("level", &Pair::level);
    }

    SimpleStateModel<int> count;
    SimpleStateModel<float> level;
};

// Sizes each factory; the simple-task pool is expected to hold 2 * parameterCount + simpleHeadroom
// tasks before it allocates.
constexpr int parameterCount = 12;

// One tree with recording modifiers that report to a receiver, its update context and factory.
struct Side
{
    // The receiver environment is added before applyTo, so the tree's modifiers are the recording
    // ones. The queue takes ownership of the factory, so the raw factory pointer stays valid only
    // while queue lives. Because queue is declared last, it is destroyed first, before the context
    // and tree the factory was built from.
    explicit Side(juce::String const& name) : environment(name)
    {
        environment.addEnvironment(std::make_unique<ReceiverEnvironment>(ZoneContext::userTree, receiver));
        environment.applyTo(tree);
        queue.setName(name);
        queue.addOwnedSource(std::unique_ptr<StateModelUpdateFactory>(factory));
    }

    Pair tree;
    // Shared with the receiver environment. Tests read received and clear it between cases, since
    // entries pile up.
    std::shared_ptr<RecordingReceiver> receiver = std::make_shared<RecordingReceiver>();
    ModuleStateModelEnvironment environment;
    RecordingDisposer disposer;
    // Binds the tree, the target provider and the disposer for the factory; tests set its epoch
    // and conflict handler directly.
    StateModelUpdateFactoryContext context{tree, environment.getTargetProvider(), &disposer};
    StateModelUpdateFactory* factory = new StateModelUpdateFactory(context, parameterCount);
    TaskQueue queue{1000};
};

class UpdateFactory : public ::testing::Test
{
protected:
    // Each factory is linked to the other so it can name its peer. direct delegates to ui.factory
    // and shares ui.context, and the immediate queue owns it.
    UpdateFactory()
    {
        audio.factory->link(*ui.factory);
        ui.factory->link(*audio.factory);
        direct->setDelegate(*ui.factory);
        immediate.addOwnedSource(std::unique_ptr<StateModelUpdateFactory>(direct));
    }

    // Builds a full modification that carries a clone of a standalone int model. The id comes from
    // ui.tree, yet the first test sees the task land on audio.tree.count's modifier, so
    // corresponding members of the two Pair trees share ids.
    StateModelModification::Ptr snapshotOfCount(int value)
    {
        SimpleStateModel<int> source(value);
        return std::make_shared<FullStateModelModification>(ui.tree.count.getId(), source.clone());
    }

    // Posts one root update through the message side's direct factory, as a document load does.
    void postRootUpdate(std::shared_ptr<Pair const> newRoot, std::int32_t epoch,
                        StateModelUpdateFactoryContext::ConflictHandler const& handler = {})
    {
        // The root update object is handed out by direct and returned to it by post. setup gives
        // it a forced context, the new root, its epoch, the apply callback and the conflict
        // handler to install.
        auto& update = direct->takeRootUpdate();
        update.setup(
            StateUpdateContext{StateUpdateContext::forced}, std::move(newRoot), epoch,
            [this](StateUpdateContext const& context, StateModel const& source, StateModel& root)
            {
                // Counts each tree the update replaces: a load that reaches both trees leaves
                // applied at 2, and an update older than the tree leaves it at 0.
                ++applied;
                root.getDirectModifier().assignFrom(source, context);
            },
            handler);
        direct->post(&update);
    }

    Side audio{"audio"}, ui{"ui"};
    StateModelUpdateFactory* direct = new StateModelUpdateFactory(ui.context, parameterCount);
    ImmediateTaskQueue immediate{2};
    int applied = 0;
};
} // namespace

TEST_F(UpdateFactory, TasksReachTheInstalledModifierOfTheirModelWhenThePeersQueueDrains)
{
    auto const modification = snapshotOfCount(7);
    audio.factory->postModificationUpdate(StateUpdateContext{0x3}, modification, *ui.factory);
    audio.factory->postSimpleModificationUpdate(StateUpdateContext{0x20003}, StateValueVariant{0.5f},
                                                audio.tree.level.getId(), *ui.factory);
    audio.factory->postInform(StateUpdateContext{0x503}, audio.tree.getId(), *ui.factory);

    // Posting only queues; nothing reaches a modifier before the drain.
    EXPECT_TRUE(audio.receiver->received.empty());
    // The drain delivers in posting order, each task to the modifier of the model whose id it
    // names, with its context bits unchanged.
    audio.queue.process();

    auto const& received = audio.receiver->received;
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].modifier, &audio.tree.count.getModifier());
    EXPECT_EQ(received[0].redo, modification);
    EXPECT_EQ(received[0].context.getBits(), 0x3u);
    EXPECT_EQ(received[1].modifier, &audio.tree.level.getModifier());
    EXPECT_EQ(std::get<float>(received[1].value), 0.5f);
    EXPECT_EQ(received[1].context.getBits(), 0x20003u);
    // The inform named the root's id, so it arrives as a touch on the Pair's own modifier.
    EXPECT_TRUE(received[2].touched);
    EXPECT_EQ(received[2].modifier, &audio.tree.getModifier());
    EXPECT_TRUE(ui.receiver->received.empty());
}

TEST_F(UpdateFactory, StaleTasksFollowTheEpochRule)
{
    enum Kind
    {
        inform,
        modification,
        simple
    };
    enum Handler
    {
        none,
        drops,
        keeps
    };
    struct Case
    {
        Kind kind;
        std::int32_t senderEpoch;
        std::uint32_t contextBits;
        Handler handler;
        bool applied;
    };
    // audio's epoch is fixed at 1, so sender epoch 0 makes a task stale and epoch 1 does not. A
    // stale task is dropped unless its context carries ignoresEpoch, as 0x40003 does. For simple
    // tasks only, a conflict handler then decides, returning true to drop. For example, simple, 0,
    // 0x3, keeps is applied, while modification, 0, 0x3, keeps is not.
    auto const cases = {
        Case{inform, 1, 0x3, none, true},           Case{inform, 0, 0x3, none, false},
        Case{inform, 0, 0x40003, none, true},       Case{modification, 0, 0x3, none, false},
        Case{modification, 0, 0x40003, none, true}, Case{modification, 0, 0x3, keeps, false},
        Case{simple, 1, 0x3, none, true},           Case{simple, 0, 0x3, none, false},
        Case{simple, 0, 0x3, drops, false},         Case{simple, 0, 0x3, keeps, true},
        Case{simple, 0, 0x40003, drops, true},
    };

    for (auto const& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " epoch " << c.senderEpoch << " context "
                                        << c.contextBits << " handler " << c.handler);
        // All cases share one fixture, so records, epochs and the handler are reset on every pass.
        audio.receiver->received.clear();
        audio.context.setEpoch(1);
        ui.context.setEpoch(c.senderEpoch);
        std::vector<std::int32_t> asked;
        // An empty handler replaces the previous case's one, so none really means no handler.
        if (c.handler != none)
            audio.context.setConflictHandler(
                [&asked, drop = c.handler == drops](std::int32_t current, std::int32_t task, std::uint32_t id)
                {
                    asked = {current, task, static_cast<std::int32_t>(id)};
                    return drop;
                });
        else
            audio.context.setConflictHandler({});

        StateUpdateContext const context{c.contextBits};
        auto const id = audio.tree.level.getId();
        if (c.kind == inform)
            audio.factory->postInform(context, id, *ui.factory);
        else if (c.kind == modification)
            audio.factory->postModificationUpdate(context, snapshotOfCount(1), *ui.factory);
        else
            audio.factory->postSimpleModificationUpdate(context, StateValueVariant{1.0f}, id, *ui.factory);
        audio.queue.process();

        EXPECT_EQ(audio.receiver->received.size(), c.applied ? 1u : 0u);
        // The handler is asked only for a simple task that is stale and lacks ignoresEpoch, and
        // then with 1, 0 and level's id.
        auto const handlerAsked = c.kind == simple && c.handler != none && c.senderEpoch == 0 &&
                                  (c.contextBits & StateUpdateContext::ignoresEpoch) == 0;
        auto const expectedAsked = handlerAsked
                                       ? std::vector<std::int32_t>{1, 0, static_cast<std::int32_t>(id)}
                                       : std::vector<std::int32_t>{};
        EXPECT_EQ(asked, expectedAsked);
    }
}

TEST_F(UpdateFactory, RootUpdateReplacesTheMessageTreeAtOnceAndTheAudioTreeAtItsNextDrainOnce)
{
    auto loaded = std::make_shared<Pair>();
    loaded->count.getDirectModifier().setValue(5, StateUpdateContext{});
    auto const handler = [](std::int32_t, std::int32_t, std::uint32_t) { return false; };

    postRootUpdate(loaded, 1, handler);

    // The direct factory applies at once: ui already has the new value, epoch 1 and the handler,
    // while audio still holds its defaults.
    EXPECT_EQ(ui.tree.count.getValue(), 5);
    EXPECT_EQ(ui.context.getEpoch(), 1);
    EXPECT_TRUE(static_cast<bool>(ui.context.getConflictHandler()));
    EXPECT_EQ(audio.tree.count.getValue(), 0);
    EXPECT_EQ(audio.context.getEpoch(), 0);

    audio.queue.process();

    EXPECT_EQ(audio.tree.count.getValue(), 5);
    EXPECT_EQ(audio.context.getEpoch(), 1);
    EXPECT_TRUE(static_cast<bool>(audio.context.getConflictHandler()));
    // The audio side got the update without any task waiting in ui's queue; applied is 2, one for
    // each tree.
    EXPECT_EQ(ui.queue.getPendingCount(), 0);
    EXPECT_EQ(applied, 2);
}

TEST_F(UpdateFactory, RootUpdateOlderThanTheTreeIsIgnoredAndKeepsTheConflictHandler)
{
    ui.context.setEpoch(3);
    ui.context.setConflictHandler([](std::int32_t, std::int32_t, std::uint32_t) { return true; });
    auto loaded = std::make_shared<Pair>();
    loaded->count.getDirectModifier().setValue(5, StateUpdateContext{});

    // Epoch 2 is older than ui's 3, so the update is ignored; the handler set before stays,
    // although the update carried none.
    postRootUpdate(loaded, 2);

    EXPECT_EQ(ui.tree.count.getValue(), 0);
    EXPECT_EQ(ui.context.getEpoch(), 3);
    EXPECT_TRUE(static_cast<bool>(ui.context.getConflictHandler()));
    EXPECT_EQ(applied, 0);
}

TEST_F(UpdateFactory, DismissedTasksHandSharedPayloadsToTheTreesDisposer)
{
    auto modification = snapshotOfCount(2);
    auto data = std::make_shared<int>(4);
    auto loaded = std::make_shared<Pair>();
    audio.factory->postModificationUpdate(StateUpdateContext{0x3}, modification, *ui.factory);
    audio.factory->postSimpleModificationUpdate(StateUpdateContext{0x3}, StateValueVariant{3}, 1,
                                                *ui.factory);
    audio.factory->postSimpleModificationUpdate(
        StateUpdateContext{0x3}, StateValueVariant{std::shared_ptr<void>(data)}, 1, *ui.factory);
    postRootUpdate(loaded, 1);

    // After the drain, each shared payload is in the disposer of the side that processed its task,
    // in posting order: the modification, the shared_ptr<void> payload, then the loaded root. The
    // plain int payload gives nothing, and the loaded root also reaches ui's disposer.
    audio.queue.process();

    ASSERT_EQ(audio.disposer.shared.size(), 3u);
    EXPECT_EQ(audio.disposer.shared[0].get(), modification.get());
    EXPECT_EQ(audio.disposer.shared[1].get(), data.get());
    EXPECT_EQ(audio.disposer.shared[2].get(), loaded.get());
    ASSERT_EQ(ui.disposer.shared.size(), 1u);
    EXPECT_EQ(ui.disposer.shared[0].get(), loaded.get());

    audio.disposer.shared.clear();
    ui.disposer.shared.clear();
    // Recorded entries hold the modification as redo, so they are cleared too before the counts
    // can show that nothing else kept a reference.
    audio.receiver->received.clear();
    EXPECT_EQ(modification.use_count(), 1);
    EXPECT_EQ(data.use_count(), 1);
    EXPECT_EQ(loaded.use_count(), 1);
}

TEST_F(UpdateFactory, PoolsServeTheirSizeWithoutAllocatingThenGrow)
{
    struct Case
    {
        char const* pool;
        int size;
        std::function<void()> post;
    };
    auto const modification = snapshotOfCount(1);
    // Each pool is paired with the number of posts it serves from its initial tasks.
    Case const cases[] = {
        {"inform", 32, [&] { audio.factory->postInform(StateUpdateContext{0x3}, 1, *ui.factory); }},
        {"modification", 32,
         [&] { audio.factory->postModificationUpdate(StateUpdateContext{0x3}, modification, *ui.factory); }},
        {"simple", 2 * parameterCount + StateModelUpdateFactory::simpleHeadroom,
         [&]
         {
             audio.factory->postSimpleModificationUpdate(StateUpdateContext{0x3}, StateValueVariant{1}, 1,
                                                         *ui.factory);
         }},
    };

    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.pool);
        {
            // Counts only the posts; the counter ends before the drain that returns tasks to their
            // pools.
            AllocationCounter allocations;
            for (int i = 0; i < c.size; ++i)
                c.post();
            EXPECT_EQ(allocations.count(), 0);
            c.post();
            EXPECT_GT(allocations.count(), 0);
        }
        audio.queue.process();
        audio.disposer.shared.clear();

        // Now size + 1 posts allocate nothing, because the task allocated when the pool ran out
        // was kept after the drain.
        AllocationCounter allocations;
        for (int i = 0; i <= c.size; ++i)
            c.post();
        EXPECT_EQ(allocations.count(), 0) << "the grown element stays in the pool";
        audio.queue.process();
        audio.disposer.shared.clear();
    }
}
