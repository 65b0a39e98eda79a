/*
 * Tests the wave model with its direct modifier. Snapshots are shared const data, and each change
 * installs a new one. Point objects that do not change stay shared between snapshots, and
 * listeners hear one notification per installed change. Plain waves keep their points in time
 * order. An indexed wave also keeps the order it was given, which getPoints returns while its data
 * stays sorted. The tests also cover the selection, simple values, createFrom, and the modify and
 * rebuild helpers that gather edits on a scratch wave.
 */
#include "HoldingZoneReceiver.h"
#include "WaveTestSupport.h"
#include "state/IndexedWaveStateModel.h"
#include "state/ModificationModifierSetup.h"
#include "state/WaveSelectionData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
// Builds a selection that maps one point, keyed by its address, to a number.
WaveSelectionData selectionOf(WavePoint const* point, int number)
{
    WaveSelectionData selection;
    selection.pointIndex[point] = number;
    return selection;
}
} // namespace

TEST(WaveStateModel, NewModelsHaveNoPointsAndNoSelection)
{
    WaveStateModel plain;
    IndexedWaveStateModel indexed;
    for (WaveStateModel* wave :
         {static_cast<WaveStateModel*>(&plain), static_cast<WaveStateModel*>(&indexed)})
    {
        EXPECT_TRUE(wave->getPoints().empty());
        EXPECT_TRUE(wave->getData()->points.empty());
        EXPECT_EQ(wave->getData()->selection, nullptr);
        EXPECT_EQ(wave->getId(), StateModel::unnumbered);
        // Until a modifier is installed, getModifier is the direct modifier.
        EXPECT_EQ(&wave->getModifier(), &wave->getDirectModifier());
    }
    EXPECT_NE(dynamic_cast<IndexedWaveStateModel::IndexedData const*>(indexed.getData().get()), nullptr);
}

TEST(WaveStateModel, SetPointsSortsStablyByTimeAndKeepsTheGivenOrderOfAnIndexedWave)
{
    // Two points share x 100 with different y, so a stable sort is visible: p100 must stay before
    // p100b.
    auto const p300 = std::make_shared<WavePoint const>(WavePoint{300, 0.3f, 1});
    auto const p100 = std::make_shared<WavePoint const>(WavePoint{100, 0.1f, 1});
    auto const p100b = std::make_shared<WavePoint const>(WavePoint{100, 0.9f, 2});
    auto const p200 = std::make_shared<WavePoint const>(WavePoint{200, 0.2f, 1});
    WaveStateModel::Points const given{p300, p100, p100b, p200};
    WaveStateModel::Points const timeOrder{p100, p100b, p200, p300};

    WaveStateModel plain;
    auto forPlain = given;
    // setPoints also leaves the caller's vector sorted, as the third check shows.
    plain.setPoints(forPlain);
    EXPECT_EQ(plain.getData()->points, timeOrder);
    EXPECT_EQ(plain.getPoints(), timeOrder);
    EXPECT_EQ(forPlain, timeOrder);

    IndexedWaveStateModel indexed;
    auto forIndexed = given;
    indexed.setPoints(forIndexed);
    EXPECT_EQ(indexed.getData()->points, timeOrder);
    // Only getPoints of the indexed wave keeps the given order; its data and the caller's vector
    // are in time order.
    EXPECT_EQ(indexed.getPoints(), given);
    EXPECT_EQ(forIndexed, timeOrder);
}

TEST(WaveStateModel, CloneSharesTheSnapshotUntilEitherChanges)
{
    IndexedWaveStateModel wave;
    setXs(wave, {300, 100});
    // The clone shares the snapshot object but neither the id nor the name.
    auto const copy = wave.clone();
    auto& copiedWave = dynamic_cast<IndexedWaveStateModel&>(*copy);
    EXPECT_EQ(copiedWave.getData(), wave.getData());
    EXPECT_EQ(copiedWave.getId(), StateModel::unnumbered);
    EXPECT_EQ(copiedWave.getName(), juce::String());

    // Editing either side installs a new snapshot on that side only. The copy keeps 300, 100, and
    // the original keeps its three points in added order.
    wave.getModifier().addPoint(200, 0.0f, 1, StateUpdateContext{});
    EXPECT_EQ(xsOf(copiedWave.getPoints()), (std::vector<int>{300, 100}));
    copiedWave.getModifier().clearPoints(StateUpdateContext{});
    EXPECT_EQ(xsOf(wave.getPoints()), (std::vector<int>{300, 100, 200}));
}

TEST(WaveStateModel, SetDataNotifiesNobodyAndReleasesTheOldSnapshotThroughTheZone)
{
    WaveStateModel wave;
    WaveChangeCounter counter;
    wave.addListener(&counter);
    // The weak_ptr shows whether the old snapshot is still alive after being replaced.
    std::weak_ptr<WaveStateModel::Data const> const localOld = wave.getData();
    wave.setData(std::make_shared<WaveStateModel::Data const>());
    // Without a modifier the old snapshot is released at once, and setData notifies nobody.
    EXPECT_TRUE(localOld.expired());
    EXPECT_EQ(counter.changes, 0);

    auto receiver = std::make_shared<HoldingZoneReceiver>();
    // With a modification modifier and the holding receiver, the old snapshot is handed to the
    // receiver and stays alive there.
    wave.installModifier(wave.createModificationModifier({receiver, {}, false, true}));
    std::weak_ptr<WaveStateModel::Data const> const treeOld = wave.getData();
    wave.setData(std::make_shared<WaveStateModel::Data const>());
    EXPECT_FALSE(treeOld.expired());
    ASSERT_EQ(receiver->held.size(), 1u);
    EXPECT_EQ(receiver->held[0].get(), treeOld.lock().get());
}

TEST(WaveStateModel, InstallingTheOwnSnapshotAgainKeepsIt)
{
    WaveStateModel wave;
    setXs(wave, {10, 20});
    auto const* installed = wave.getData().get();
    // The model is the snapshot's only holder here.
    wave.setData(wave.getData());
    // The same object stays installed and its points stay readable; assigning the wave from itself
    // below also keeps them.
    EXPECT_EQ(wave.getData().get(), installed);
    EXPECT_EQ(xsOf(wave.getPoints()), (std::vector<int>{10, 20}));

    wave.getModifier().assignFrom(wave, StateUpdateContext{});
    EXPECT_EQ(xsOf(wave.getPoints()), (std::vector<int>{10, 20}));
}

TEST(WaveStateModel, SetPointsKeepsTheSelection)
{
    WaveStateModel wave;
    setXs(wave, {5});
    auto const selection = selectionOf(wave.getPoints()[0].get(), 0);
    wave.getModifier().setSelection(&selection, StateUpdateContext{});
    // setPoints replaces the points but keeps the same selection object.
    auto const installedSelection = wave.getData()->selection;
    setXs(wave, {1, 2});
    EXPECT_EQ(wave.getData()->selection, installedSelection);
}

TEST(WaveStateModel, ReplacingOnePointSharesEveryOtherPoint)
{
    WaveStateModel wave;
    setXs(wave, {100, 200, 300});
    auto const before = wave.getPoints();
    // Replacing the middle point leaves its neighbours as the same shared objects and does not
    // touch the old point object.
    auto const* replaced =
        wave.getModifier().replacePoint(before[1].get(), {250, 0.5f, 3}, StateUpdateContext{});
    auto const& after = wave.getPoints();
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[1].get(), replaced);
    EXPECT_EQ(*replaced, (WavePoint{250, 0.5f, 3}));
    EXPECT_EQ(after[2], before[2]);
    EXPECT_EQ(*before[1], (WavePoint{200, 0.0f, 1}));
}

TEST(WaveStateModel, ReplacePointWithAnEqualValueChangesAndNotifiesNothing)
{
    WaveStateModel wave;
    setXs(wave, {100});
    WaveChangeCounter counter;
    wave.addListener(&counter);
    auto const snapshot = wave.getData();
    auto const* point = wave.getPoints()[0].get();

    // An equal value gives back the same pointer and keeps the same snapshot, with no
    // notification.
    EXPECT_EQ(wave.getModifier().replacePoint(point, *point, StateUpdateContext{}), point);
    EXPECT_EQ(wave.getData(), snapshot);
    EXPECT_EQ(counter.changes, 0);

    auto const nan = std::numeric_limits<float>::quiet_NaN();
    // A NaN y gives a new point object and one notification; a default StateUpdateContext carries
    // reason local.
    auto const* changed = wave.getModifier().replacePoint(point, {100, nan, 1}, StateUpdateContext{});
    EXPECT_NE(changed, point);
    EXPECT_TRUE(std::isnan(changed->y));
    EXPECT_EQ(counter.changes, 1);
    EXPECT_EQ(counter.lastContext.getReason(), StateUpdateContext::local);

    // point is no longer in the wave after the last replacement, so replacing it returns null and
    // notifies nothing.
    EXPECT_EQ(wave.getModifier().replacePoint(point, {1, 1.0f, 1}, StateUpdateContext{}), nullptr);
    EXPECT_EQ(counter.changes, 1);
}

TEST(WaveStateModel, ReplacePointsInstallsAndNotifiesEvenWhenNothingChanged)
{
    WaveStateModel wave;
    setXs(wave, {100, 200});
    WaveChangeCounter counter;
    wave.addListener(&counter);
    auto const before = wave.getPoints();
    std::vector<WavePoint const*> const targets{before[0].get(), before[1].get()};

    // Unlike replacePoint, replacePoints notifies even when every value is equal and the same
    // objects come back; a call with no targets notifies too.
    auto const unchanged =
        wave.getModifier().replacePoints(targets, {*before[0], *before[1]}, StateUpdateContext{2});
    EXPECT_EQ(unchanged, targets);
    EXPECT_EQ(wave.getPoints(), before);
    EXPECT_EQ(counter.changes, 1);
    EXPECT_EQ(counter.lastContext.getReason(), 2);

    EXPECT_EQ(wave.getModifier().replacePoints({}, {}, StateUpdateContext{}).size(), 0u);
    EXPECT_EQ(counter.changes, 2);

    auto const result =
        wave.getModifier().replacePoints(targets, {{150, 0.0f, 1}, *before[1]}, StateUpdateContext{});
    ASSERT_EQ(result.size(), 2u);
    EXPECT_EQ(result[0]->x, 150);
    EXPECT_EQ(result[1], before[1].get());
    EXPECT_EQ(wave.getPoints()[0].get(), result[0]);
}

TEST(WaveStateModel, InsertAddAndRemoveKeepTheTimeOrder)
{
    WaveStateModel wave;
    auto& modifier = wave.getModifier();
    // Passing null as the position appends the point; the next insert puts x 100 in front of it.
    auto const* appended = modifier.insertPoint(nullptr, {500, 0.0f, 1}, StateUpdateContext{});
    modifier.insertPoint(appended, {100, 0.0f, 1}, StateUpdateContext{});
    for (int i = 0; i < 9; ++i)
        modifier.addPoint(1000 + i, 0.0f, 1, StateUpdateContext{});
    EXPECT_EQ(wave.getPoints().size(), 11u); // the model sets no limit
    EXPECT_EQ(wave.getPoints()[0]->x, 100);
    EXPECT_EQ(wave.getPoints()[1].get(), appended);

    // The selection maps a point of the other wave; removing the only point here still leaves a
    // selection installed.
    auto const selection = selectionOf(appended, 1);
    WaveStateModel single;
    single.getModifier().addPoint(1, 0.0f, 1, StateUpdateContext{});
    single.getModifier().setSelection(&selection, StateUpdateContext{});
    single.getModifier().removePoint(single.getPoints()[0].get(), StateUpdateContext{});
    EXPECT_TRUE(single.getPoints().empty());
    EXPECT_NE(single.getData()->selection, nullptr);
}

TEST(WaveStateModel, SortPointsInstallsTheOrderOfTheComparison)
{
    WaveStateModel empty;
    WaveChangeCounter emptyCounter;
    empty.addListener(&emptyCounter);
    auto const emptySnapshot = empty.getData();
    // Sorting a wave with no points installs nothing and notifies nobody.
    empty.getModifier().sortPoints([](auto const&, auto const&) { return false; }, StateUpdateContext{});
    EXPECT_EQ(empty.getData(), emptySnapshot);
    EXPECT_EQ(emptyCounter.changes, 0);

    WaveStateModel wave;
    WaveStateModel::Points points{std::make_shared<WavePoint const>(WavePoint{100, 0.0f, 3}),
                                  std::make_shared<WavePoint const>(WavePoint{100, 0.0f, 1}),
                                  std::make_shared<WavePoint const>(WavePoint{50, 0.0f, 2})};
    wave.setPoints(points);
    WaveChangeCounter counter;
    wave.addListener(&counter);
    // By x, then by a rank (here the factor).
    wave.getModifier().sortPoints([](WavePoint const& a, WavePoint const& b)
                                  { return a.x != b.x ? a.x < b.x : a.factor < b.factor; },
                                  StateUpdateContext{});
    std::vector<int> factors;
    for (auto const& point : wave.getPoints())
        factors.push_back(point->factor);
    // x 50 comes first, then the two points at x 100 ordered by factor, 1 before 3.
    EXPECT_EQ(factors, (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(counter.changes, 1);
}

TEST(WaveStateModel, ClearPointsAndSetSelection)
{
    WaveStateModel wave;
    WaveChangeCounter counter;
    wave.addListener(&counter);
    // Clearing a wave with no points and no selection is not a change.
    wave.getModifier().clearPoints(StateUpdateContext{});
    EXPECT_EQ(counter.changes, 0);

    WaveSelectionData const selection;
    // setSelection installs a copy, not the caller's object, and notifies nobody.
    wave.getModifier().setSelection(&selection, StateUpdateContext{});
    ASSERT_NE(wave.getData()->selection, nullptr);
    EXPECT_NE(wave.getData()->selection.get(), &selection);
    EXPECT_EQ(counter.changes, 0);

    // Clearing a wave whose only content is a selection drops the selection and counts as one
    // change.
    wave.getModifier().clearPoints(StateUpdateContext{});
    EXPECT_EQ(wave.getData()->selection, nullptr);
    EXPECT_EQ(counter.changes, 1);

    wave.getModifier().addPoint(1, 0.0f, 1, StateUpdateContext{});
    wave.getModifier().setSelection(&selection, StateUpdateContext{});
    // Setting the selection to null keeps the points. Of the four calls since the last check, only
    // addPoint notified, which brings the count to 2.
    wave.getModifier().setSelection(nullptr, StateUpdateContext{});
    EXPECT_EQ(wave.getData()->selection, nullptr);
    EXPECT_EQ(wave.getPoints().size(), 1u);
    EXPECT_EQ(counter.changes, 2);
}

TEST(WaveStateModel, AssignFromSharesTheSourceSnapshotAndAlwaysNotifies)
{
    WaveStateModel source;
    setXs(source, {1, 2});
    WaveStateModel target;
    WaveChangeCounter counter;
    target.addListener(&counter);
    // assignFrom installs the source's snapshot object itself, and it notifies even when the
    // target already holds that snapshot.
    target.getModifier().assignFrom(source, StateUpdateContext{});
    EXPECT_EQ(target.getData(), source.getData());
    target.getModifier().assignFrom(source, StateUpdateContext{});
    EXPECT_EQ(counter.changes, 2);
}

TEST(WaveStateModel, SimpleValuesCarryTheSnapshot)
{
    WaveStateModel source;
    setXs(source, {7});
    WaveStateModel target;
    WaveChangeCounter counter;
    target.addListener(&counter);
    // A snapshot wrapped by toVariant is installed as it is, with the given reason 3; a variant
    // holding an int decodes to null.
    target.getModifier().applySimpleValue(WaveStateModel::toVariant(source.getData()), StateUpdateContext{3});
    EXPECT_EQ(target.getData(), source.getData());
    EXPECT_EQ(counter.lastContext.getReason(), 3);
    EXPECT_EQ(WaveStateModel::fromVariant(StateValueVariant{std::int32_t{1}}), nullptr);
}

TEST(WaveStateModel, CreateFromReplacesAllPointsAsOneChange)
{
    IndexedWaveStateModel target;
    setXs(target, {4, 5, 6});
    WaveChangeCounter counter;
    target.addListener(&counter);

    // createFrom sorts the given values into time order and installs them as one change; an empty
    // list clears the points as one change.
    WaveStateModel::Data::createFrom(target, {{300, 0.0f, 1}, {100, 0.5f, 2}}, StateUpdateContext{});
    EXPECT_EQ(xsOf(target.getData()->points), (std::vector<int>{100, 300}));
    EXPECT_EQ(counter.changes, 1);

    WaveStateModel::Data::createFrom(target, {}, StateUpdateContext{});
    EXPECT_TRUE(target.getPoints().empty());
    EXPECT_EQ(counter.changes, 2);

    // createEmpty gives a model with no points whose default context has reason local.
    auto const empty = WaveStateModel::Data::createEmpty();
    EXPECT_TRUE(empty->getPoints().empty());
    EXPECT_EQ(empty->getDefaultContext().getReason(), StateUpdateContext::local);
}

TEST(WaveStateModel, ModifyAndRebuildInstallOneChangeOrNoneWhenTheObjectsStayTheSame)
{
    IndexedWaveStateModel wave;
    setXs(wave, {100, 200});
    WaveChangeCounter counter;
    wave.addListener(&counter);
    auto const* first = wave.getPoints()[0].get();
    // keep replaces a point with its own value, so every object stays in place; copyBack adds each
    // of the wave's point values to the scratch wave as new objects.
    auto const keep = [&](WaveStateModel& scratch)
    { scratch.getModifier().replacePoint(first, *first, StateUpdateContext{}); };
    auto const copyBack = [&](WaveStateModel& scratch)
    {
        for (auto const& point : wave.getPoints())
            scratch.getModifier().addPoint(*point, StateUpdateContext{});
    };

    // modify installs nothing when the scratch wave ends with the same point objects, whether it
    // was edited to equal values or left untouched.
    WaveStateModel::modify(wave, keep);
    WaveStateModel::modify(wave, [](WaveStateModel&) {});
    EXPECT_EQ(counter.changes, 0);

    WaveStateModel::modify(
        wave,
        [&](WaveStateModel& scratch)
        {
            scratch.getModifier().replacePoint(first, {150, 0.5f, 3}, StateUpdateContext{});
            // After the first point is replaced in place, index 1 is still the 200 point.
            scratch.getModifier().removePoint(scratch.getPoints()[1].get(), StateUpdateContext{});
        });
    EXPECT_EQ(counter.changes, 1) << "several edits of the scratch wave are one change";
    EXPECT_EQ(valuesOf(wave.getPoints()), (std::vector<WavePoint>{{150, 0.5f, 3}}));

    // The result holds only the 150 point, so rebuild's scratch wave starts without points and
    // copyBack's additions become the whole wave.
    WaveStateModel::rebuild(wave, copyBack);
    EXPECT_EQ(counter.changes, 2) << "equal values in new objects are a change";
    EXPECT_EQ(valuesOf(wave.getPoints()), (std::vector<WavePoint>{{150, 0.5f, 3}}));
    // The counter is declared after the wave and so destroyed first, which is why it leaves the
    // wave's listeners here.
    wave.removeListener(&counter);
}
