/*
 * Tests three parts of wave rendering. A single wave, built through TestWave, turns its model's
 * points into tables in its WaveData. A WaveSet pairs each wave model with its data. A
 * WaveProcessor renders changed waves inside the processor's block loop. The fixture gives each
 * model an id and provides draw(), which replaces a model's points. The checks cover which
 * notifications make a wave dirty, how buildWaveTables clears that state, how constant waves keep
 * earlier tables, and that the updates checked under AllocationCounter allocate nothing.
 */
#include "ProcessorFixture.h"
#include "TestWave.h"
#include "audio/WaveProcessor.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

namespace
{
class WaveSetTest : public ::testing::Test
{
protected:
    WaveSetTest()
    {
        // Gives every model its own id, counting up from 100, so no two models in the set share
        // one.
        for (int i = 0; i < WaveSet::numWaves; ++i)
            waves.getElement(i)->setId(static_cast<std::uint32_t>(100 + i));
    }

    void draw(int index, const TestPoints& points)
    {
        // Replaces the points of one model with an empty update context, the same route the tests
        // use to change any wave.
        WaveStateModel::Data::createFrom(*waves.getElement(index), points, StateUpdateContext{});
    }

    WaveData& dataOf(int index) { return *waveDatas.getElement(index); }

    WaveSet::Waves waves;
    WaveSet::WaveDatas waveDatas;
};
} // namespace

TEST(Wave, RendersThePointsInTimeOrder)
{
    TestWave wave({});
    // The indexed order (the editor's, and the stored one) is not the time order.
    WaveStateModel::Points points;
    // The points are stored with x = 6000 first, yet the table still reads −0.5 at 1000 and −1 at
    // 6000. This shows that rendering puts the points in time order itself.
    for (const auto& point : TestPoints{{6000, -1.0f, hard}, {1000, -0.5f, hard}, {3000, 1.0f, soft}})
        points.push_back(std::make_shared<const WavePoint>(point));
    wave.model.setPoints(points);
    wave.model.notifyListeners(StateUpdateContext{StateUpdateContext::local});
    wave.wave.buildWaveTables();
    ASSERT_EQ(wave.model.getPoints().front()->x, 6000);
    ASSERT_TRUE(wave.data.hasTables);
    EXPECT_EQ(wave.values()[1000], -0.5f);
    EXPECT_EQ(wave.values()[6000], -1.0f);
    // firstValue and lastValue mirror table entries 0 and 8191.
    EXPECT_FLOAT_EQ(wave.data.firstValue, wave.values()[0]);
    EXPECT_FLOAT_EQ(wave.data.lastValue, wave.values()[8191]);
}

TEST(Wave, ChangesMarkItForRenderingUnlessOnlyNotified)
{
    TestWave wave({{0, 0.5f, soft}, {4000, -0.5f, soft}});
    EXPECT_FALSE(wave.wave.isDirty());
    // A forced notification alone leaves the wave clean. The local, audio-tree and host-parameter
    // reasons below each make it dirty until the next build.
    wave.model.notifyListeners(StateUpdateContext{StateUpdateContext::forced});
    EXPECT_FALSE(wave.wave.isDirty());
    for (auto reason :
         {StateUpdateContext::local, StateUpdateContext::audioTree, StateUpdateContext::hostParameter})
    {
        wave.model.notifyListeners(StateUpdateContext{reason});
        EXPECT_TRUE(wave.wave.isDirty());
        wave.wave.buildWaveTables();
        EXPECT_FALSE(wave.wave.isDirty());
    }
}

TEST(Wave, ConstantWaveKeepsItsTablesAndRerendersInThemWithoutAllocating)
{
    TestWave wave({{0, 0.5f, soft}, {4000, -0.5f, soft}});
    const auto* tables = wave.data.sampleTable.get();
    const float last = wave.data.lastValue;
    // Switching to a constant shape keeps both the table pointer and the last varying lastValue,
    // so a later varying shape can render into the same storage.
    wave.set({{100, 0.25f, hard}, {7000, 0.25f, soft}});
    EXPECT_FALSE(wave.data.hasTables);
    EXPECT_EQ(wave.data.constantValue, 0.25f);
    EXPECT_EQ(wave.data.endValue, 0.25f);
    EXPECT_EQ(wave.data.lastValue, last);
    EXPECT_EQ(wave.data.sampleTable.get(), tables);

    WaveStateModel::Data::createFrom(wave.model, {{0, 1.0f, hard}, {4096, -1.0f, hard}},
                                     StateUpdateContext{});
    // The counter is created after createFrom, so the zero-allocation check applies to
    // buildWaveTables alone.
    AllocationCounter allocations;
    wave.wave.buildWaveTables();
    EXPECT_EQ(allocations.count(), 0);
    EXPECT_TRUE(wave.data.hasTables);
    EXPECT_EQ(wave.values()[4096], -1.0f);
}

TEST(Wave, DataWithoutTablesGetsThemWhenItFirstVaries)
{
    IndexedWaveStateModel model;
    WaveData data;
    std::vector<float> scratch(WaveTableBuilder::tableSize);
    WaveCubic wave(model, data, scratch.data());
    // An empty model yields a constant 0 and leaves the data without tables. The first varying
    // shape then creates both the sample table and the segment table.
    wave.buildWaveTables();
    EXPECT_EQ(data.sampleTable, nullptr);
    EXPECT_EQ(data.constantValue, 0.0f);
    WaveStateModel::Data::createFrom(model, {{0, 1.0f, hard}, {4096, -1.0f, hard}}, StateUpdateContext{});
    wave.buildWaveTables();
    ASSERT_NE(data.sampleTable, nullptr);
    ASSERT_NE(data.segmentTable, nullptr);
    EXPECT_EQ((*data.sampleTable)[0], 1.0f);
}

TEST_F(WaveSetTest, BuildingTheSetGivesRenderedWavesFreshTables)
{
    // Wave 3 has rendering disabled and gets no tables. Wave 5 already had tables, yet the set
    // gives it new ones, as the pointer comparison shows.
    dataOf(3).renderEnabled = false;
    allocateWaveTables(dataOf(5));
    const auto* earlier = dataOf(5).sampleTable.get();
    WaveSet set(waves, waveDatas);
    EXPECT_EQ(dataOf(3).sampleTable, nullptr);
    ASSERT_NE(dataOf(5).sampleTable, nullptr);
    EXPECT_NE(dataOf(5).sampleTable.get(), earlier);
    for (int i = 0; i < WaveSet::numWaves; ++i)
    {
        EXPECT_EQ(&set.getWave(i).getModel(), waves.getElement(i));
        EXPECT_EQ(&set.getWave(i).getData(), &dataOf(i));
        // Every wave starts out dirty after the set is built.
        EXPECT_TRUE(set.getWave(i).isDirty());
    }
}

TEST_F(WaveSetTest, UpdateRendersChangedWavesThatAreRendered)
{
    WaveSet set(waves, waveDatas);
    // The first update renders the set once, so the counted update afterwards sees only the
    // redrawn waves 2 and 7 as dirty.
    set.update();
    draw(2, {{0, 1.0f, hard}, {4096, -1.0f, hard}});
    draw(7, {{0, 1.0f, hard}, {4096, -1.0f, hard}});
    // Wave 7 has rendering disabled, so the update skips it: it stays dirty and has no tables.
    dataOf(7).renderEnabled = false;
    EXPECT_TRUE(set.getWave(2).isDirty());
    AllocationCounter allocations;
    set.update();
    EXPECT_EQ(allocations.count(), 0);
    EXPECT_TRUE(dataOf(2).hasTables);
    EXPECT_EQ((*dataOf(2).sampleTable)[4096], -1.0f);
    EXPECT_TRUE(set.getWave(7).isDirty());
    EXPECT_FALSE(dataOf(7).hasTables);
}

TEST_F(WaveSetTest, FindsTheWaveOfAModel)
{
    WaveSet set(waves, waveDatas);
    EXPECT_EQ(set.findWave(*waves.getElement(9)), &set.getWave(9));
    IndexedWaveStateModel stranger;
    // A model that is not part of the set finds no wave.
    EXPECT_EQ(set.findWave(stranger), nullptr);
}

TEST_F(WaveSetTest, DestroyedSetNoLongerListens)
{
    {
        WaveSet set(waves, waveDatas);
    }
    draw(0, {{0, 1.0f, soft}});
    // The only check is that notifying a model after its set is destroyed does not crash.
    SUCCEED();
}

TEST_F(WaveSetTest, BlockLoopRendersChangedWavesBeforeEachBlockAndWhileIdle)
{
    ProcessorFixture fixture;
    // Registers the WaveProcessor as the audio-domain AbstractWaveProcessor service, then reads it
    // back through that interface.
    fixture.provider.addService<AbstractWaveProcessor>(
        ServiceDomain::audio,
        std::make_unique<WaveProcessor>(fixture.provider, std::make_unique<WaveSet>(waves, waveDatas)));
    auto& processor = fixture.provider.getService<AbstractWaveProcessor>(ServiceDomain::audio);
    EXPECT_EQ(processor.getWave(*waves.getElement(4)), &processor.getWave(4));
    fixture.prepare();
    juce::AudioBuffer<float> buffer(2, 64);
    buffer.clear();
    draw(4, {{0, 1.0f, hard}, {4096, -1.0f, hard}});
    // Wave 4 was drawn after prepare, and it has tables after a single block, so the render
    // happens before the block.
    fixture.run(buffer);
    EXPECT_TRUE(dataOf(4).hasTables);

    draw(4, {{0, 0.75f, soft}});
    // With resources released, no block runs, and the timer callback is what renders the constant
    // redraw.
    fixture.processor->releaseResources();
    fixture.processor->timerCallback();
    EXPECT_FALSE(dataOf(4).hasTables);
    EXPECT_EQ(dataOf(4).constantValue, 0.75f);
}
