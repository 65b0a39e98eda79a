/*
 * Tests the modification modifier of wave models, which turns each edit into a message for a
 * receiver and leaves the wave itself alone. Each recorded case runs twice. It runs once on a
 * direct copy to get the expected wave, and once through the installed modifier. In that second
 * run LoggingReceiver applies the redo step through a TargetedModificationLog, so that undo and
 * redo can be checked. The other tests use RecordingReceiver to inspect what is sent: the redo
 * snapshot, unchanged edits, an empty clear, and the simple-value path that assignFrom takes.
 */
#include "RecordingReceiver.h"
#include "WaveTestSupport.h"
#include "state/FullStateModelModification.h"
#include "state/IndexedWaveStateModel.h"
#include "state/ModificationModifierSetup.h"
#include "state/TargetedModificationLog.h"
#include "state/WaveSelectionData.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using Operation = std::function<void(WaveStateModelModifier&, WaveStateModel const&)>;

// One parameter of the recorded-wave suite: a name that becomes the test's suffix, and an edit
// applied to a modifier that reads point pointers from the wave passed alongside it.
struct RecordedCase
{
    char const* name;
    Operation operation;
};

WaveSelectionData const someSelection;

// Several cases index points 0 to 2, so they need a wave with at least three points, which SetUp
// provides.
std::vector<RecordedCase> const recordedCases{
    {"setSelection", [](auto& m, auto&) { m.setSelection(&someSelection, StateUpdateContext{}); }},
    {"replacePoint",
     [](auto& m, auto& w) {
         m.replacePoint(w.getPoints()[0].get(), {250, 0.5f, 3}, StateUpdateContext{});
     }},
    {"replacePoints",
     [](auto& m, auto& w)
     {
         // Two targets are replaced by two values in matching positions.
         m.replacePoints({w.getPoints()[1].get(), w.getPoints()[2].get()}, {{1, 0.0f, 1}, {2, 0.0f, 2}},
                         StateUpdateContext{});
     }},
    {"insertPoint",
     [](auto& m, auto& w) {
         m.insertPoint(w.getPoints()[1].get(), {50, 0.0f, 1}, StateUpdateContext{});
     }},
    {"addPoint", [](auto& m, auto&) { m.addPoint(400, -1.0f, 2, StateUpdateContext{}); }},
    {"removePoint", [](auto& m, auto& w) { m.removePoint(w.getPoints()[1].get(), StateUpdateContext{}); }},
    {"sortPoints", [](auto& m, auto&)
     { m.sortPoints([](auto const& a, auto const& b) { return a.x > b.x; }, StateUpdateContext{}); }},
    {"clearPoints", [](auto& m, auto&) { m.clearPoints(StateUpdateContext{}); }},
    {"assignFrom",
     [](auto& m, auto&)
     {
         WaveStateModel source;
         setXs(source, {7, 3});
         m.assignFrom(source, StateUpdateContext{});
     }},
};

// Performs every received change through the wave's edit log, as the user tree's dispatcher does.
class LoggingReceiver final
    : public StateModelModificationReceiver,
      public ModificationTargetProvider<StateModelModifier, StateUpdateContext, StateModelModification>
{
public:
    explicit LoggingReceiver(WaveStateModel& waveToLog) : wave(waveToLog) {}

    // Records the wave's snapshot before anything is applied, which lets the test prove that the
    // modifier changed nothing by itself. It then performs the pair on the direct modifier, not
    // the installed one.
    void receive(StateUpdateContext const& context, StateModelModifier& modifier,
                 StateModelModification::Ptr redo, StateModelModification::Ptr undo) override
    {
        receivedBeforeApplying.push_back(wave.getData());
        contexts.push_back(context);
        log.perform(context, modifier.getModel().getDirectModifier(), std::move(redo), std::move(undo));
    }

    // Turns a simple value into the same redo and undo pair: the simple modification as redo and a
    // snapshot modification of the current state as undo.
    void receiveSimple(StateUpdateContext const& context, StateModelModifier& modifier,
                       StateValueVariant const& value) override
    {
        receive(context, modifier, modifier.createSimpleModification(value),
                modifier.createSnapshotModification());
    }

    void touch(StateUpdateContext const&, StateModelModifier&) override {}
    ZoneContext& getZoneContext() override { return LocalZoneContext::get(); }

    // The log finds a modification's target by id; only the logged wave's id matches, and any
    // other id yields null.
    StateModelModifier* getTarget(StateModelModification const& modification) override
    {
        return modification.getId() == wave.getId() ? &wave.getDirectModifier() : nullptr;
    }

    // Log steps get a context that keeps only the reason of the model's default context.
    StateUpdateContext getDefaultContext(StateModelModifier& target) override
    {
        return StateUpdateContext{target.getModel().getDefaultContext().getReason()};
    }

    WaveStateModel& wave;
    // This member is declared after wave because its initialiser reads the wave's step limit, and
    // members are built in declaration order.
    TargetedModificationLog<StateModelModifier, StateUpdateContext, StateModelModification> log{
        *this, wave.getMaxLogSteps(nullptr)};
    // One snapshot pointer per message received, taken before that message is applied.
    std::vector<WaveStateModel::DataPtr> receivedBeforeApplying;
    std::vector<StateUpdateContext> contexts;
};

class RecordedWave : public ::testing::TestWithParam<RecordedCase>
{
protected:
    void SetUp() override
    {
        // The points are out of time order so that sorting, inserting and the indexed order all
        // show their effects. Id 7 is what getTarget matches against.
        setXs(wave, {300, 100, 200});
        wave.setId(7);
        wave.setDefaultContext(StateUpdateContext{StateUpdateContext::userTree});
        // From here on getModifier returns the modification modifier, while getDirectModifier
        // still changes the wave.
        wave.installModifier(wave.createModificationModifier({receiver, {}, true, true}));
    }

    // Compares by value because the logged wave holds new point objects. Both orders are checked,
    // getPoints and the stored data. Only the presence of a selection is compared, and the data
    // must still be the indexed kind.
    void expectSameWave(WaveStateModel const& expected)
    {
        EXPECT_EQ(valuesOf(wave.getPoints()), valuesOf(expected.getPoints()));
        EXPECT_EQ(valuesOf(wave.getData()->points), valuesOf(expected.getData()->points));
        EXPECT_EQ(wave.getData()->selection == nullptr, expected.getData()->selection == nullptr);
        EXPECT_NE(dynamic_cast<IndexedWaveStateModel::IndexedData const*>(wave.getData().get()), nullptr);
    }

    IndexedWaveStateModel wave;
    std::shared_ptr<LoggingReceiver> receiver = std::make_shared<LoggingReceiver>(wave);
};
} // namespace

TEST_P(RecordedWave, EachOperationIsOneEditLogStepThatUndoesAndRedoes)
{
    // The expected wave starts from the same snapshot and is edited directly, so it shows what one
    // applied step should produce.
    auto const original = wave.getData();
    IndexedWaveStateModel expected(original);
    GetParam().operation(expected.getDirectModifier(), expected);

    GetParam().operation(wave.getModifier(), wave);
    ASSERT_EQ(receiver->receivedBeforeApplying.size(), 1u);
    EXPECT_EQ(receiver->receivedBeforeApplying[0], original) << "the modifier itself changes nothing";
    EXPECT_EQ(receiver->contexts[0].getReason(), StateUpdateContext::userTree);
    // Exactly one log step per operation, even for edits of several points such as replacePoints
    // or assignFrom.
    EXPECT_EQ(receiver->log.getNumSteps(), 1);
    expectSameWave(expected);

    ASSERT_TRUE(receiver->log.undo());
    // Undo restores the very snapshot object held before the edit, not just equal values.
    EXPECT_EQ(wave.getData(), original);

    ASSERT_TRUE(receiver->log.redo());
    expectSameWave(expected);
}

// Each instance is named after its case's name.
INSTANTIATE_TEST_SUITE_P(WaveStateModelModificationModifier, RecordedWave, ::testing::ValuesIn(recordedCases),
                         [](auto const& testInfo) { return std::string(testInfo.param.name); });

TEST(WaveStateModelModificationModifier, TheLogKeepsTheLastHundredSteps)
{
    IndexedWaveStateModel wave;
    wave.setId(3);
    auto const receiver = std::make_shared<LoggingReceiver>(wave);
    wave.installModifier(wave.createModificationModifier({receiver, {}, true, true}));
    // 101 adds against a limit of 100 steps, so the first step falls out of the log; undoing
    // everything leaves the first added point.
    for (int i = 0; i < 101; ++i)
        wave.getModifier().addPoint(i, 0.0f, 1, StateUpdateContext{});
    EXPECT_EQ(receiver->log.getNumSteps(), 100);
    EXPECT_EQ(wave.getPoints().size(), 101u);
    while (receiver->log.undo())
        ;
    EXPECT_EQ(wave.getPoints().size(), 1u);
}

TEST(WaveStateModelModificationModifier, ReturnedPointsBelongToTheRedoSnapshot)
{
    auto receiver = std::make_shared<RecordingReceiver>();
    WaveStateModel wave;
    // With this setup the message carries no undo step, and the redo is a full snapshot whose
    // first point is the very object that addPoint returned.
    wave.installModifier(wave.createModificationModifier({receiver, {}, false, true}));
    auto const* added = wave.getModifier().addPoint(10, 0.0f, 1, StateUpdateContext{});
    ASSERT_EQ(receiver->received.size(), 1u);
    EXPECT_EQ(receiver->received[0].undo, nullptr);
    auto const& snapshot =
        static_cast<FullStateModelModification const&>(*receiver->received[0].redo).getSnapshot();
    EXPECT_EQ(static_cast<WaveStateModel const&>(snapshot).getPoints()[0].get(), added);
}

TEST(WaveStateModelModificationModifier, UnchangedOperationsAreStillSent)
{
    auto receiver = std::make_shared<RecordingReceiver>();
    WaveStateModel wave;
    setXs(wave, {10});
    wave.installModifier(wave.createModificationModifier({receiver, {}, false, true}));
    auto& modifier = wave.getModifier();
    auto const* point = wave.getPoints()[0].get();
    // An equal-value replacePoint returns the same point but is still sent, as is a selection set
    // to null; below, sorting a wave with no points is sent too.
    EXPECT_EQ(modifier.replacePoint(point, *point, StateUpdateContext{}), point);
    modifier.setSelection(nullptr, StateUpdateContext{});
    EXPECT_EQ(receiver->received.size(), 2u);

    WaveStateModel empty;
    empty.installModifier(empty.createModificationModifier({receiver, {}, false, true}));
    empty.getModifier().sortPoints([](auto const&, auto const&) { return false; }, StateUpdateContext{});
    EXPECT_EQ(receiver->received.size(), 3u);
}

TEST(WaveStateModelModificationModifier, ClearingAWaveWithoutPointsSendsNothing)
{
    auto receiver = std::make_shared<RecordingReceiver>();
    WaveStateModel wave;
    WaveSelectionData const selection;
    // The selection is set directly before the modifier is installed, so the wave has a selection
    // but no points. A direct clear of such a wave drops the selection and notifies, yet here
    // clearPoints sends no message.
    wave.getDirectModifier().setSelection(&selection, StateUpdateContext{});
    wave.installModifier(wave.createModificationModifier({receiver, {}, true, true}));
    wave.getModifier().clearPoints(StateUpdateContext{});
    EXPECT_TRUE(receiver->received.empty());
}

TEST(WaveStateModelModificationModifier, AssignFromSendsAnIndexedWaveAnIndexedSnapshot)
{
    auto receiver = std::make_shared<RecordingReceiver>();
    IndexedWaveStateModel wave;
    wave.installModifier(wave.createModificationModifier({receiver, {}, false, true}));
    WaveStateModel source;
    setXs(source, {2, 1});
    wave.getModifier().assignFrom(source, StateUpdateContext{});
    ASSERT_EQ(receiver->received.size(), 1u);
    // assignFrom is sent as a simple value rather than a redo pair. The value decodes to indexed
    // data holding the source's point objects themselves.
    EXPECT_EQ(receiver->received[0].redo, nullptr);
    auto const sent = WaveStateModel::fromVariant(receiver->received[0].value);
    ASSERT_NE(dynamic_cast<IndexedWaveStateModel::IndexedData const*>(sent.get()), nullptr);
    EXPECT_EQ(sent->points, source.getData()->points);

    // Applying the sent value through the modifier sends it again, carrying the given reason 4. An
    // empty variant gives no simple modification.
    wave.getModifier().applySimpleValue(receiver->received[0].value, StateUpdateContext{4});
    EXPECT_EQ(receiver->received.back().context.getReason(), 4);
    EXPECT_EQ(wave.getModifier().createSimpleModification(StateValueVariant{}), nullptr);
}
