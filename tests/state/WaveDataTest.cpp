/*
 * Tests WaveData, a state model holding shared sample and segment tables plus level values, a mode
 * and flags. Its descriptor visits no stored members. Assignment through the direct modifier
 * copies levels and flags, but replaces the tables only when the source has tables; with a
 * modification modifier installed, the replaced tables go to its receiver. Cloning uses the same
 * path.
 */
#include "state/WaveData.h"
#include "HoldingZoneReceiver.h"
#include "RecordingValueVisitor.h"
#include "state/CubicSegment.h"
#include "state/ModificationModifierSetup.h"
#include "state/WaveOctavesStorage.h"

#include <gtest/gtest.h>

namespace
{
class WaveDataAssignment : public ::testing::Test
{
protected:
    // The target starts with targetSamples so reference counts can be checked, and every source
    // value differs from the defaults.
    void SetUp() override
    {
        target.sampleTable = targetSamples;
        target.segmentTable = std::make_shared<WaveOctavesStorage<Math::CubicSegment>>();
        source.sampleTable = std::make_shared<WaveOctavesStorage<float>>();
        source.segmentTable = std::make_shared<WaveOctavesStorage<Math::CubicSegment>>();
        source.firstValue = 0.25f;
        source.lastValue = -0.5f;
        source.constantValue = 0.75f;
        source.endValue = 1.0f;
        source.mode = 7;
        source.renderEnabled = false;
    }

    // The fixture keeps its own reference so use_count shows whether the old table is still held
    // elsewhere.
    std::shared_ptr<WaveOctavesStorage<float>> targetSamples = std::make_shared<WaveOctavesStorage<float>>();
    WaveData target;
    WaveData source;
};
} // namespace

TEST(WaveData, StartsEmptyAndIsNeverStored)
{
    WaveData data;
    EXPECT_EQ(data.sampleTable, nullptr);
    EXPECT_EQ(data.segmentTable, nullptr);
    EXPECT_EQ(data.mode, 2);
    EXPECT_FALSE(data.hasTables);
    EXPECT_TRUE(data.renderEnabled);
    EXPECT_EQ(data.getTypeDescriptor().getName(), "WaveData");

    RecordingValueVisitor visitor;
    data.getTypeDescriptor().visit(visitor, &data);
    EXPECT_TRUE(visitor.log.empty());
}

TEST_F(WaveDataAssignment, SourceWithoutTablesLeavesTheTablesButTakesLevelsAndFlags)
{
    // The target claims tables and the source does not; after assignment hasTables follows the
    // source while the table pointers stay.
    target.hasTables = true;
    target.getDirectModifier().assignFrom(source, StateUpdateContext{});
    EXPECT_EQ(target.sampleTable, targetSamples);
    EXPECT_FALSE(target.hasTables);
    EXPECT_FALSE(target.renderEnabled);
    EXPECT_EQ(target.mode, 7);
    EXPECT_EQ(target.firstValue, 0.25f);
    EXPECT_EQ(target.lastValue, -0.5f);
    EXPECT_EQ(target.constantValue, 0.75f);
    EXPECT_EQ(target.endValue, 1.0f);
}

TEST_F(WaveDataAssignment, SourceWithTablesHandsTheReplacedTablesToTheZone)
{
    auto receiver = std::make_shared<HoldingZoneReceiver>();
    target.installModifier(target.createModificationModifier({receiver, {}, false, true}));
    source.hasTables = true;
    target.getDirectModifier().assignFrom(source, StateUpdateContext{});
    EXPECT_EQ(target.sampleTable, source.sampleTable);
    EXPECT_EQ(target.segmentTable, source.segmentTable);
    EXPECT_TRUE(target.hasTables);
    // Both replaced tables, sample and segment, are held by the receiver.
    EXPECT_EQ(receiver->held.size(), 2u);
    // Two references to the old table remain: the fixture's and the receiver's.
    EXPECT_EQ(targetSamples.use_count(), 2) << "held by the disposer, not freed here";

    // Assigning the target to itself leaves its tables in place.
    target.getDirectModifier().assignFrom(target, StateUpdateContext{});
    EXPECT_EQ(target.sampleTable, source.sampleTable);
}

TEST_F(WaveDataAssignment, CloneCopiesThroughTheDirectModifier)
{
    source.hasTables = true;
    auto const copy = source.clone();
    auto const& cloned = dynamic_cast<WaveData const&>(*copy);
    EXPECT_EQ(cloned.sampleTable, source.sampleTable);
    EXPECT_EQ(cloned.mode, 7);
    // The clone takes the unnumbered id rather than copying the source's.
    EXPECT_EQ(cloned.getId(), StateModel::unnumbered);
}
