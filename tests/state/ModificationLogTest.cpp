/*
 * Tests the targeted edit log on a single int model with id 7. TreeTargets turns a modification's
 * id back into that model's direct modifier and builds undo and redo contexts from the model's
 * default context. EventLog records each log notification together with the model's value at that
 * moment, which shows whether listeners are told before or after a change applies. The fixture's
 * change helper calls perform with the new value and an undo to the current value, as a dispatcher
 * would. The second half installs a modifier whose data carries its own log and drives a deferred
 * step, the way a drag groups many changes into one step.
 */
#include "RecordingReceiver.h"
#include "state/SimpleStateModel.h"
#include "state/StateModelModificationLogCarrier.h"
#include "state/TargetedModificationLog.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace
{
using TreeLog = TargetedModificationLog<StateModelModifier, StateUpdateContext, StateModelModification>;
using LogListener =
    AbstractModificationLogListener<StateModelModifier, StateUpdateContext, StateModelModification>;

// The models of a small tree by id, found through their direct modifiers.
class TreeTargets final : public TreeLog::Provider
{
public:
    std::map<std::uint32_t, StateModel*> models;

    // Returns null for an id missing from the map, so the log cannot apply that step; the test of
    // a model that left the tree relies on this.
    StateModelModifier* getTarget(StateModelModification const& modification) override
    {
        auto const found = models.find(modification.getId());
        return found != models.end() ? &found->second->getDirectModifier() : nullptr;
    }

    // Builds a fresh context from only the reason of the target model's default context; undo and
    // redo report this context.
    StateUpdateContext getDefaultContext(StateModelModifier& target) override
    {
        return StateUpdateContext{target.getModel().getDefaultContext().getReason()};
    }
};

// Logs what the edit log tells, with the model's value as it is when told.
class EventLog final : public AbstractBroadcaster<LogListener>::Listener
{
public:
    explicit EventLog(SimpleStateModel<int>& watchedModel) : model(watchedModel) {}

    void logChanged(bool canRedo, bool canUndo) override
    {
        events.push_back("changed redo " + std::to_string(canRedo) + " undo " + std::to_string(canUndo));
    }

    // Called during perform, undo and redo. The model value read here shows whether the change has
    // been applied yet, and the EXPECT checks that every modification targets the watched model.
    void modificationPerformed(StateUpdateContext const& context, StateModelModifier& target,
                               StateModelModification::Ptr const&, bool undo) override
    {
        EXPECT_EQ(&target.getModel(), &model);
        events.push_back((undo ? "undo ctx " : "do ctx ") + std::to_string(context.getBits()) + " at " +
                         std::to_string(model.getValue()));
    }

    // Returns the events so far and empties the list, so each check sees only what happened since
    // the previous take.
    std::vector<std::string> take() { return std::exchange(events, {}); }

private:
    SimpleStateModel<int>& model;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

class ModificationLogTest : public ::testing::Test
{
protected:
    // maxSteps caps how many steps the log keeps. Model 7 is given a userTree default context,
    // which undo and redo then use through TreeTargets.
    explicit ModificationLogTest(int maxSteps = 100) : log(targets, maxSteps)
    {
        model.setId(7);
        model.setDefaultContext(StateUpdateContext{StateUpdateContext::userTree});
        targets.models[7] = &model;
        log.addListener(&events);
    }

    // What the message-side dispatcher does with a user change: the log applies and records it.
    void change(int value, StateUpdateContext context = StateUpdateContext{StateUpdateContext::userTree})
    {
        // The undo modification captures the model value before perform applies the new value, so
        // undoing restores it.
        log.perform(context, model.getDirectModifier(), modificationTo(value),
                    modificationTo(model.getValue()));
    }

    static StateModelModification::Ptr modificationTo(int value)
    {
        return std::make_shared<SimpleStateModelModification<int>>(7, value);
    }

    SimpleStateModel<int> model;
    // targets must come before log, and model before events: members are built in declaration
    // order and each is handed to the one after it.
    TreeTargets targets;
    TreeLog log;
    EventLog events{model};
};
} // namespace

TEST_F(ModificationLogTest, PerformTellsTheListenersBeforeApplyingAndRecordsAStep)
{
    auto const undo = modificationTo(0);

    log.perform(StateUpdateContext{0x20103}, model.getDirectModifier(), modificationTo(5), undo);

    EXPECT_EQ(model.getValue(), 5);
    // Before applying, the log reports redo 1 undo 0 and the listener still sees 0; only after
    // recording does it report undo 1. 131331 is 0x20103 in decimal, so the context passes through
    // unchanged.
    EXPECT_EQ(events.take(),
              (Events{"changed redo 1 undo 0", "do ctx 131331 at 0", "changed redo 0 undo 1"}));
    EXPECT_EQ(log.getNumSteps(), 1);
    EXPECT_TRUE(log.canUndo());
    EXPECT_FALSE(log.canRedo());
    ASSERT_NE(log.getLastPerformedStep(), nullptr);
    EXPECT_EQ(log.getLastPerformedStep()->getUndo(), undo);
    // After undoing the only step, no performed step remains.
    log.undo();
    EXPECT_EQ(log.getLastPerformedStep(), nullptr);
}

TEST_F(ModificationLogTest, UndoAndRedoWalkTheStepsWithTheTargetsDefaultContext)
{
    change(1);
    change(2);
    events.take();

    EXPECT_TRUE(log.undo());
    EXPECT_EQ(model.getValue(), 1);
    EXPECT_TRUE(log.undo());
    EXPECT_EQ(model.getValue(), 0);
    EXPECT_FALSE(log.undo());
    // Each undo is reported while the model still holds the value being undone. The third undo
    // returns false and adds no events, because nothing is left.
    EXPECT_EQ(events.take(), (Events{"undo ctx 3 at 2", "changed redo 1 undo 1", "undo ctx 3 at 1",
                                     "changed redo 1 undo 0"}));

    EXPECT_TRUE(log.redo());
    EXPECT_TRUE(log.redo());
    EXPECT_FALSE(log.redo());
    EXPECT_EQ(model.getValue(), 2);
    EXPECT_EQ(events.take(),
              (Events{"do ctx 3 at 0", "changed redo 1 undo 1", "do ctx 3 at 1", "changed redo 0 undo 1"}));
}

TEST_F(ModificationLogTest, RecordingAfterAnUndoDiscardsTheUndoneSteps)
{
    change(1);
    change(2);
    change(3);
    log.undo();
    log.undo();

    // The model is at 1 after the two undos. Recording 9 drops the two undone steps and leaves the
    // steps to 1 and to 9, so two undos return to 0.
    change(9);

    EXPECT_FALSE(log.canRedo());
    EXPECT_EQ(log.getNumSteps(), 2);
    log.undo();
    log.undo();
    EXPECT_EQ(model.getValue(), 0);
    EXPECT_FALSE(log.canUndo());
}

TEST_F(ModificationLogTest, PerformWhileNotRecordingAppliesWithoutAStep)
{
    log.setRecording(false);

    // The change is applied and reported to listeners, but no logChanged follows because nothing
    // was recorded.
    change(4);

    EXPECT_EQ(model.getValue(), 4);
    EXPECT_EQ(events.take(), (Events{"do ctx 3 at 0"}));
    EXPECT_EQ(log.getNumSteps(), 0);
}

TEST_F(ModificationLogTest, ClearRemovesEveryStep)
{
    change(1);
    change(2);
    log.undo();
    events.take();

    // One change notification, with both flags off, covers the removal of the done step and the
    // undone step.
    log.clear();

    EXPECT_EQ(events.take(), (Events{"changed redo 0 undo 0"}));
    EXPECT_EQ(log.getNumSteps(), 0);
    EXPECT_FALSE(log.canUndo());
    EXPECT_FALSE(log.canRedo());
}

TEST_F(ModificationLogTest, StepOfAModelThatLeftTheTreeIsNotUndone)
{
    change(1);
    events.take();
    // Emptying the map makes getTarget return null. Undo then fails, keeps both the value and the
    // step, and tells no listener.
    targets.models.clear();

    EXPECT_FALSE(log.undo());

    EXPECT_EQ(model.getValue(), 1);
    EXPECT_TRUE(log.canUndo());
    EXPECT_TRUE(events.take().empty());
}

TEST(ModificationLog, KeepsTheNewestStepsUpToItsCapacity)
{
    struct Case
    {
        int maxSteps;
        int changes;
        int keptSteps;
    };
    // For {100, 101, 100} the oldest step, 0 to 1, is dropped, so undoing everything stops at 1.
    // With capacity 0 nothing is kept, undo fails at once and the value stays at 3.
    Case const cases[] = {{100, 100, 100}, {100, 101, 100}, {100, 250, 100}, {1, 3, 1}, {0, 3, 0}};

    for (auto const& c : cases)
    {
        SimpleStateModel<int> model;
        model.setId(7);
        TreeTargets targets;
        targets.models[7] = &model;
        TreeLog log(targets, c.maxSteps);
        int notifications = 0;
        EventLog events{model};
        log.addListener(&events);

        for (int value = 1; value <= c.changes; ++value)
            log.perform(StateUpdateContext{1}, model.getDirectModifier(),
                        std::make_shared<SimpleStateModelModification<int>>(7, value),
                        std::make_shared<SimpleStateModelModification<int>>(7, value - 1));
        for (auto const& event : events.take())
            notifications += event.starts_with("changed") ? 1 : 0;
        // Undo until the log reports that no step is left.
        while (log.undo())
            ;

        EXPECT_EQ(model.getValue(), c.changes - c.keptSteps) << c.maxSteps << " / " << c.changes;
        EXPECT_EQ(log.getNumSteps(), c.keptSteps);
        // Each recorded perform sends two logChanged notifications, one before applying and one
        // after; with capacity 0 none is sent.
        EXPECT_EQ(notifications, c.maxSteps > 0 ? 2 * c.changes : 0);
    }
}

namespace
{
// The modifier data of a subtree that keeps an edit log.
class LoggingData final : public StateModelModifier::Data, public StateModelModificationLogCarrier
{
public:
    // Holds a log of capacity 100 in the modifier data, so code that has only the modifier can
    // find the log through the carrier interface.
    explicit LoggingData(TreeLog::Provider& targets) : log(targets, 100) {}

    ModificationLog<StateModelModifier, StateUpdateContext, StateModelModification>* getLog() override
    {
        return &log;
    }

    TreeLog log;
};

// A gesture that changes the model many times and is logged as one step, as a drag is.
class LoggedDrag
{
public:
    // Takes a snapshot of the model before any change so the step can undo back to it. The log is
    // found through the model's modifier data and, if present, a deferred step is opened.
    explicit LoggedDrag(SimpleStateModel<int>& draggedModel) : model(draggedModel), start(model.clone())
    {
        if (auto* carrier = dynamic_cast<StateModelModificationLogCarrier*>(model.getModifier().getData()))
            log = carrier->getLog();
        if (log != nullptr)
            log->beginDeferredStep();
    }

    void end()
    {
        // Returns at once without a log, or once the deferred step is already closed, so a second
        // call does nothing.
        if (log == nullptr || !log->isDeferredStepPending())
            return;
        auto const startValue = static_cast<SimpleStateModel<int>&>(*start).getValue();
        // A gesture that returns to its start value closes the step with no modifications,
        // recording nothing. Otherwise it records one step from the start snapshot to a full copy
        // of the current state.
        if (model.getValue() == startValue)
            log->endDeferredStep();
        else
            log->endDeferredStep(
                std::make_shared<FullStateModelModification>(model.getId(), model.clone()),
                std::make_shared<FullStateModelModification>(model.getId(), std::move(start)));
    }

    ModificationLog<StateModelModifier, StateUpdateContext, StateModelModification>* log = nullptr;

private:
    // model must stay declared before start, because start's initialiser clones through it.
    SimpleStateModel<int>& model;
    std::unique_ptr<StateModel> start;
};

class DeferredStep : public ModificationLogTest
{
protected:
    DeferredStep()
    {
        auto receiver = std::make_shared<RecordingReceiver>();
        // The modifier's data is the logging data, so LoggedDrag finds data->log; the receiver
        // only collects what the modifier hands on.
        model.installModifier(model.createModificationModifier({receiver, data, true, true}));
        data->log.addListener(&dataEvents);
    }

    // Performs through the subtree's own log with context 3, as changes during a gesture do.
    void dragTo(int value)
    {
        data->log.perform(StateUpdateContext{3}, model.getDirectModifier(), modificationTo(value),
                          modificationTo(model.getValue()));
    }

    std::shared_ptr<LoggingData> data = std::make_shared<LoggingData>(targets);
    EventLog dataEvents{model};
};
} // namespace

TEST_F(DeferredStep, GestureIsOneStepThatUndoesToItsStart)
{
    LoggedDrag drag(model);
    ASSERT_EQ(drag.log, &data->log);
    dragTo(3);
    dragTo(8);
    // While the deferred step is pending, performs still apply but add no step.
    EXPECT_EQ(data->log.getNumSteps(), 0);
    dataEvents.take();

    drag.end();

    // Ending sends only the two logChanged notices of recording; nothing is performed again, since
    // the model is already at 8.
    EXPECT_EQ(dataEvents.take(), (Events{"changed redo 1 undo 0", "changed redo 0 undo 1"}));
    EXPECT_EQ(model.getValue(), 8);
    EXPECT_EQ(data->log.getNumSteps(), 1);
    EXPECT_TRUE(data->log.isRecording());
    EXPECT_FALSE(data->log.isDeferredStepPending());
    // One undo returns to the value the drag started from, not to the intermediate 3.
    EXPECT_TRUE(data->log.undo());
    EXPECT_EQ(model.getValue(), 0);
}

TEST_F(DeferredStep, GestureEndingWhereItStartedRecordsNothing)
{
    LoggedDrag drag(model);
    dragTo(3);
    dragTo(0);
    dataEvents.take();

    // The drag ended at its start value, so nothing was recorded. The following dragTo is an
    // ordinary recorded perform and the only step.
    drag.end();
    dragTo(5);

    EXPECT_EQ(data->log.getNumSteps(), 1);
    EXPECT_EQ(dataEvents.take(), (Events{"changed redo 1 undo 0", "do ctx 3 at 0", "changed redo 0 undo 1"}));
}

TEST_F(DeferredStep, EndWithoutAPendingStepDoesNothing)
{
    LoggedDrag drag(model);
    dragTo(3);
    drag.end();
    dataEvents.take();

    // With no deferred step pending, both forms of endDeferredStep are ignored, leaving the step
    // count and the events unchanged.
    data->log.endDeferredStep(modificationTo(4), modificationTo(3));
    data->log.endDeferredStep();

    EXPECT_EQ(data->log.getNumSteps(), 1);
    EXPECT_TRUE(dataEvents.take().empty());
}
