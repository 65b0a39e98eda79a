/*
 * Tests IndexedWaveStateModel, whose getPoints keeps points in the order they were added or
 * inserted, while getData()->points holds them in the data's own order, ascending x in most of
 * these tests. Every path that replaces the data must leave IndexedData in place: selection, sort,
 * assignment, construction from values, simple values, clearing, construction from plain data,
 * clone and createDefault. The fixture starts each test with x values 300, 100 and 200 added in
 * that order.
 */
#include "state/IndexedWaveStateModel.h"
#include "RecordingReceiver.h"
#include "WaveTestSupport.h"
#include "state/ModificationModifierSetup.h"
#include "state/WaveSelectionData.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

namespace
{
bool holdsIndexedData(IndexedWaveStateModel const& wave)
{
    // Checks the dynamic type of the held data, which is how these tests tell an indexed wave from
    // a plain one.
    return dynamic_cast<IndexedWaveStateModel::IndexedData const*>(wave.getData().get()) != nullptr;
}

class IndexedWave : public ::testing::Test
{
protected:
    void SetUp() override { setXs(wave, {300, 100, 200}); }

    IndexedWaveStateModel wave;
    WaveStateModelModifier& modifier = wave.getModifier();
};
} // namespace

TEST_F(IndexedWave, ReplacedPointKeepsItsIndexWhenItPassesItsNeighbours)
{
    setXs(wave, {100, 200, 300});
    // The point at index 0 moves from x 100 to 250, past its neighbour at 200.
    auto const* replaced =
        modifier.replacePoint(wave.getPoints()[0].get(), {250, 0.0f, 1}, StateUpdateContext{});
    // The returned replacement sits at the old point's index even though its x now falls between
    // 200 and 300.
    EXPECT_EQ(wave.getPoints()[0].get(), replaced);
    EXPECT_EQ(xsOf(wave.getPoints()), (std::vector<int>{250, 200, 300}));
    EXPECT_EQ(xsOf(wave.getData()->points), (std::vector<int>{200, 250, 300}));
}

TEST_F(IndexedWave, InsertedPointSitsAtItsInsertionIndex)
{
    auto const* position = wave.getPoints()[1].get(); // x 100
    // Inserting at the point with x 100 puts the new point at that index and moves the later
    // points up by one.
    auto const* inserted = modifier.insertPoint(position, {50, 0.0f, 1}, StateUpdateContext{});
    EXPECT_EQ(wave.getPoints()[1].get(), inserted);
    EXPECT_EQ(xsOf(wave.getPoints()), (std::vector<int>{300, 50, 100, 200}));
    EXPECT_EQ(xsOf(wave.getData()->points), (std::vector<int>{50, 100, 200, 300}));
}

TEST_F(IndexedWave, AlwaysHoldsIndexedData)
{
    WaveSelectionData const selection;
    modifier.setSelection(&selection, StateUpdateContext{});
    EXPECT_TRUE(holdsIndexedData(wave));
    EXPECT_EQ(xsOf(wave.getPoints()), (std::vector<int>{300, 100, 200}))
        << "a selection keeps the indexed order";

    // A descending comparator makes both the index order and the data's own point list follow it,
    // so the two views become equal.
    modifier.sortPoints([](WavePoint const& a, WavePoint const& b) { return a.x > b.x; },
                        StateUpdateContext{});
    EXPECT_TRUE(holdsIndexedData(wave));
    EXPECT_EQ(xsOf(wave.getPoints()), (std::vector<int>{300, 200, 100}));
    EXPECT_EQ(wave.getData()->points, wave.getPoints());

    WaveStateModel plain;
    setXs(plain, {9, 8});
    modifier.assignFrom(plain, StateUpdateContext{});
    EXPECT_TRUE(holdsIndexedData(wave));
    EXPECT_EQ(wave.getPoints(), plain.getPoints());

    WaveStateModel::Data::createFrom(wave, {{3, 0.0f, 1}}, StateUpdateContext{});
    EXPECT_TRUE(holdsIndexedData(wave));
    EXPECT_EQ(xsOf(wave.getPoints()), (std::vector<int>{3}));

    modifier.applySimpleValue(WaveStateModel::toVariant(plain.getData()), StateUpdateContext{});
    EXPECT_TRUE(holdsIndexedData(wave));

    modifier.clearPoints(StateUpdateContext{});
    EXPECT_TRUE(holdsIndexedData(wave));
    EXPECT_TRUE(wave.getPoints().empty());

    // Constructing from a plain wave's data also wraps it in indexed data.
    IndexedWaveStateModel const fromPlain(plain.getData());
    EXPECT_TRUE(holdsIndexedData(fromPlain));
    EXPECT_EQ(fromPlain.getPoints(), plain.getPoints());
}

TEST_F(IndexedWave, AssignFromAnIndexedScratchTakesItsIndexedOrder)
{
    // The wave step buttons build the shifted wave in a scratch wave and assign it as one change.
    IndexedWaveStateModel scratch;
    for (auto const& point : wave.getPoints())
        scratch.getModifier().addPoint((point->x + 8000) % 8192, point->y, point->factor,
                                       StateUpdateContext{});
    modifier.assignFrom(scratch, StateUpdateContext{});
    // Assigning from an indexed wave shares its data object and so takes over its index order
    // unchanged.
    EXPECT_EQ(wave.getData(), scratch.getData());
    EXPECT_EQ(xsOf(wave.getPoints()), (std::vector<int>{108, 8100, 8}));
    EXPECT_EQ(xsOf(wave.getData()->points), (std::vector<int>{8, 108, 8100}));
}

TEST_F(IndexedWave, PointsMadeFromValuesKeepTheValuesOrder)
{
    // The default bank names points by their place in this list.
    WaveStateModel::Data::createFrom(wave, {{500, 0.0f, 1}, {20, 0.5f, 3}, {300, 1.0f, 2}}, StateUpdateContext{});
    EXPECT_EQ(xsOf(wave.getPoints()), (std::vector<int>{500, 20, 300}));
    EXPECT_EQ(xsOf(wave.getData()->points), (std::vector<int>{20, 300, 500}));
}

TEST_F(IndexedWave, ModelsMadeFromItAreIndexed)
{
    auto const copy = wave.clone();
    EXPECT_NE(dynamic_cast<IndexedWaveStateModel*>(copy.get()), nullptr);
    auto const empty = wave.createDefault();
    ASSERT_NE(dynamic_cast<IndexedWaveStateModel*>(empty.get()), nullptr);
    EXPECT_TRUE(empty->getPoints().empty());
    EXPECT_TRUE(holdsIndexedData(static_cast<IndexedWaveStateModel&>(*empty)));
}

TEST_F(IndexedWave, InstallsASnapshotRecordedFromAPlainScratchWithoutAllocating)
{
    // The wave editor edits a plain scratch copy and assigns it to the wave as one recorded change.
    WaveStateModel scratch;
    // The direct modifier copies the fixture's points into the scratch without recording them.
    scratch.getDirectModifier().assignFrom(wave, StateUpdateContext{});
    scratch.getModifier().addPoint(400, 0.0f, 1, StateUpdateContext{});
    auto receiver = std::make_shared<RecordingReceiver>();
    IndexedWaveStateModel recording;
    recording.installModifier(recording.createModificationModifier({receiver, {}, false, true}));
    recording.getModifier().assignFrom(scratch, StateUpdateContext{});
    // The whole assignment reaches the receiver as a single snapshot value.
    ASSERT_EQ(receiver->received.size(), 1u);

    // What the other tree does with the received value, as on the audio thread.
    int allocations = -1;
    {
        AllocationCounter counter;
        wave.getDirectModifier().applySimpleValue(receiver->received[0].value, StateUpdateContext{2});
        allocations = counter.count();
    }
    EXPECT_EQ(allocations, 0);
    // The result is the plain scratch's order, 100 to 400, not the fixture's indexed order of 300,
    // 100, 200.
    EXPECT_EQ(xsOf(wave.getPoints()), (std::vector<int>{100, 200, 300, 400}));
}
