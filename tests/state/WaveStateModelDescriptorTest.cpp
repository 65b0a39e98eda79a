/*
 * Checks the type descriptor of wave models through a recording visitor. Describing a wave logs
 * its class, then its points member as an enumeration, then each point's x, y and factor fields.
 * Decoding through the same descriptor replaces the points. The static descriptors create empty
 * instances. pointLog builds the expected lines of one point, so the field order is written in one
 * place.
 */
#include "RecordingValueVisitor.h"
#include "WaveTestSupport.h"
#include "state/IndexedWaveStateModel.h"

#include <gtest/gtest.h>

namespace wave_state_model_descriptor_test
{
namespace
{
using Log = std::vector<std::string>;

// Builds the log lines that a recorded visit of one point should produce, with the values as the
// visitor prints them; for (100, 0.5, 3) it gives "primitive int 100", "primitive float 0.5" and
// "primitive int 3" between the class and end markers.
Log pointLog(char const* x, char const* y, char const* factor)
{
    return {"class Point",
            "member x",
            std::string("primitive int ") + x,
            "member y",
            std::string("primitive float ") + y,
            "member factor",
            std::string("primitive int ") + factor,
            "end Point"};
}
} // namespace

TEST(WaveStateModelDescriptor, DescribesTheWaveByItsPointsInTheOrderOfGetPoints)
{
    IndexedWaveStateModel wave;
    // The points are given out of time order, so the log shows which order the descriptor walks:
    // the indexed wave keeps 100 before 0 in getPoints, while its stored data is sorted 0 then
    // 100.
    WaveStateModel::Points points{std::make_shared<WavePoint const>(WavePoint{100, 0.5f, 3}),
                                  std::make_shared<WavePoint const>(WavePoint{0, -1.0f, 1})};
    wave.setPoints(points);
    RecordingValueVisitor visitor;
    wave.getTypeDescriptor().visit(visitor, &wave);

    // Element 0 is the point with x 100, so the enumeration follows the given order and not the
    // time order.
    Log expected{"class IndexedWaveStateModel", "member points", "enumeration 2", "element 0"};
    for (auto const& entry : pointLog("100", "0.5", "3"))
        expected.push_back(entry);
    expected.push_back("element 1");
    for (auto const& entry : pointLog("0", "-1", "1"))
        expected.push_back(entry);
    expected.push_back("end enumeration");
    expected.push_back("end IndexedWaveStateModel");
    EXPECT_EQ(visitor.log, expected);

    // A plain wave without points still describes its points member, as an enumeration of zero
    // elements.
    WaveStateModel plain;
    RecordingValueVisitor plainVisitor;
    plain.getTypeDescriptor().visit(plainVisitor, &plain);
    EXPECT_EQ(plainVisitor.log, (Log{"class WaveStateModel", "member points", "enumeration 0",
                                     "end enumeration", "end WaveStateModel"}));
    // The descriptor reports a wave with no points as not empty.
    EXPECT_FALSE(plain.getTypeDescriptor().isEmptyValue(&plain));
}

TEST(WaveStateModelDescriptor, DecodingInstallsNewPointObjectsWithoutNotifying)
{
    IndexedWaveStateModel wave;
    setXs(wave, {5, 1});
    auto const before = wave.getPoints();
    WaveChangeCounter counter;
    wave.addListener(&counter);

    RecordingValueVisitor decoder;
    // In decoding mode the visitor sets the enumeration count to 3 and writes 2 into every
    // primitive, so each decoded point should read (2, 2.0, 2).
    decoder.decoding = true;
    decoder.countToSet = 3;
    decoder.storedValue = 2;
    wave.getTypeDescriptor().visit(decoder, &wave);

    ASSERT_EQ(wave.getPoints().size(), 3u);
    // Decoding builds new point objects instead of reusing the old ones, and the counter shows
    // that listeners heard no change.
    EXPECT_NE(wave.getPoints()[0], before[0]);
    for (auto const& point : wave.getPoints())
        EXPECT_EQ(*point, (WavePoint{2, 2.0f, 2}));
    EXPECT_EQ(counter.changes, 0);
}

TEST(WaveStateModelDescriptor, NewInstancesAreEmptyWavesOfTheDescribedClass)
{
    auto const& descriptor = IndexedWaveStateModel::getStaticTypeDescriptor();
    // createInstance returns a raw pointer that the caller owns, so it goes straight into a
    // unique_ptr.
    std::unique_ptr<IndexedWaveStateModel> const created(
        static_cast<IndexedWaveStateModel*>(descriptor.createInstance()));
    EXPECT_TRUE(created->getPoints().empty());
    EXPECT_EQ(WavePoint::getStaticTypeDescriptor().getName(), "Point");
    std::unique_ptr<WavePoint> const point(
        static_cast<WavePoint*>(WavePoint::getStaticTypeDescriptor().createInstance()));
    // A default point has factor 1, not 0.
    EXPECT_EQ(*point, (WavePoint{0, 0.0f, 1}));
}
} // namespace wave_state_model_descriptor_test
