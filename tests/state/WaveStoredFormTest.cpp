/*
 * Checks how waves are stored as value trees and loaded back. encode writes a class node holding
 * an enumeration with id "points" and one Point node per point. decode reads such a tree into an
 * existing model and returns a list that the tests read as errors. pointNode and waveNode build
 * the stored form by hand, so the tests can also feed trees with missing or wrong children. The
 * last test covers an array of waves indexed by wave id, which loading repairs to sixteen entries.
 */
#include "StoredForm.h"
#include "WaveTestSupport.h"
#include "document/Defs.h"
#include "state/EnumArrayModel.h"
#include "state/IndexedWaveStateModel.h"

#include <gtest/gtest.h>

namespace
{
using WaveArray = EnumArrayModel<IndexedWaveStateModel, Defs::WaveId>;

// A void factor leaves out the factor child, giving a point stored without that field.
juce::ValueTree pointNode(int x, float y, juce::var factor)
{
    juce::ValueTree point{"Point"};
    point.appendChild(juce::ValueTree{"int", {{"id", "x"}, {"value", x}}}, nullptr);
    point.appendChild(juce::ValueTree{"float", {{"id", "y"}, {"value", y}}}, nullptr);
    if (!factor.isVoid())
        point.appendChild(juce::ValueTree{"int", {{"id", "factor"}, {"value", factor}}}, nullptr);
    return point;
}

juce::ValueTree waveNode(std::vector<juce::ValueTree> const& children)
{
    juce::ValueTree points{"enumeration", {{"id", "points"}}};
    for (auto const& child : children)
        points.appendChild(child, nullptr);
    juce::ValueTree wave{"IndexedWaveStateModel"};
    wave.appendChild(points, nullptr);
    return wave;
}
} // namespace

TEST(WaveStoredForm, AnIndexedWaveIsStoredInItsIndexedOrderAndLoadsBackWithBothOrders)
{
    IndexedWaveStateModel wave;
    WaveStateModel::Points points{std::make_shared<WavePoint const>(WavePoint{100, 0.5f, 3}),
                                  std::make_shared<WavePoint const>(WavePoint{0, -1.0f, 1})};
    wave.setPoints(points);

    auto const tree = encode(wave);
    // An indexed wave is stored in its getPoints order, 100 before 0, and the tree has no version
    // property.
    EXPECT_TRUE(tree.isEquivalentTo(waveNode({pointNode(100, 0.5f, 3), pointNode(0, -1.0f, 1)})))
        << tree.toXmlString();
    EXPECT_FALSE(tree.hasProperty("version"));

    IndexedWaveStateModel loaded;
    EXPECT_TRUE(decode(tree, loaded).isEmpty());
    // Loading restores both orders: getPoints keeps the stored order, and the data is sorted by
    // time.
    EXPECT_EQ(valuesOf(loaded.getPoints()), (std::vector<WavePoint>{{100, 0.5f, 3}, {0, -1.0f, 1}}));
    EXPECT_EQ(valuesOf(loaded.getData()->points), (std::vector<WavePoint>{{0, -1.0f, 1}, {100, 0.5f, 3}}));
}

TEST(WaveStoredForm, AnEmptyWaveStoresAnEmptyPointList)
{
    WaveStateModel wave;
    auto const tree = encode(wave);
    EXPECT_EQ(tree.getType().toString(), "WaveStateModel");
    ASSERT_EQ(tree.getNumChildren(), 1);
    EXPECT_EQ(tree.getChild(0).getType().toString(), "enumeration");
    EXPECT_EQ(tree.getChild(0)["id"].toString(), "points");
    EXPECT_EQ(tree.getChild(0).getNumChildren(), 0);

    IndexedWaveStateModel loaded;
    setXs(loaded, {1, 2});
    // Decoding an empty point list clears the points the model held before.
    EXPECT_TRUE(decode(waveNode({}), loaded).isEmpty());
    EXPECT_TRUE(loaded.getPoints().empty());
}

TEST(WaveStoredForm, MissingFieldsKeepWhatTheEntryHeld)
{
    IndexedWaveStateModel empty;
    // A point stored without factor takes the factor of the entry it loads into, 1 for a new
    // point, and the missing field is reported as one error.
    auto const errors = decode(waveNode({pointNode(9000, 2.0f, {})}), empty);
    EXPECT_EQ(valuesOf(empty.getPoints()), (std::vector<WavePoint>{{9000, 2.0f, 1}}));
    EXPECT_EQ(errors.size(), 1);

    IndexedWaveStateModel filled;
    WaveStateModel::Points points{std::make_shared<WavePoint const>(WavePoint{5, 0.0f, 3})};
    filled.setPoints(points);
    decode(waveNode({pointNode(7, 0.25f, {})}), filled);
    // Here the existing point's factor 3 survives while x and y are overwritten.
    EXPECT_EQ(valuesOf(filled.getPoints()), (std::vector<WavePoint>{{7, 0.25f, 3}}));
}

TEST(WaveStoredForm, EveryChildOfThePointListGivesAPoint)
{
    IndexedWaveStateModel wave;
    auto const errors =
        decode(waveNode({pointNode(1, 0.0f, 2), juce::ValueTree{"int"}, pointNode(3, 0.0f, 2)}), wave);
    EXPECT_EQ(valuesOf(wave.getPoints()), (std::vector<WavePoint>{{1, 0.0f, 2}, {0, 0.0f, 1}, {3, 0.0f, 2}}));
    EXPECT_FALSE(errors.isEmpty());
}

TEST(WaveStoredForm, AWaveWithoutItsPointListKeepsItsPoints)
{
    IndexedWaveStateModel wave;
    setXs(wave, {30, 10});
    auto const before = wave.getPoints();
    // A wave node without a points child leaves the points as they were, and decode reports an
    // error.
    auto const errors = decode(juce::ValueTree{"IndexedWaveStateModel", {{"other", 1}}}, wave);
    EXPECT_EQ(valuesOf(wave.getPoints()), valuesOf(before));
    EXPECT_FALSE(errors.isEmpty());
}

TEST(WaveStoredForm, AStoredWaveArrayIsRepairedToSixteenWaves)
{
    WaveArray stored;
    // Each of the sixteen waves gets one point whose x is its index, so positions can be traced
    // after loading.
    for (int i = 0; i < 16; ++i)
        setXs(*stored.getElement(i), {i});
    auto tree = encode(stored);
    EXPECT_EQ(tree.getType().toString(), "enumeration");
    ASSERT_EQ(tree.getNumChildren(), 16);
    EXPECT_EQ(tree.getChild(0).getType().toString(), "IndexedWaveStateModel");

    auto shortTree = tree.createCopy();
    // The tree is cut to ten waves, and loading brings back the six missing ones as empty waves,
    // not with their earlier 100 points.
    while (shortTree.getNumChildren() > 10)
        shortTree.removeChild(shortTree.getNumChildren() - 1, nullptr);
    WaveArray fromShort;
    for (int i = 0; i < 16; ++i)
        setXs(*fromShort.getElement(i), {100});
    decode(shortTree, fromShort);
    for (int i = 0; i < 16; ++i)
    {
        ASSERT_NE(fromShort.getElement(i), nullptr);
        EXPECT_EQ(xsOf(fromShort.getElement(i)->getPoints()),
                  i < 10 ? std::vector<int>{i} : std::vector<int>{});
    }

    auto longTree = tree.createCopy();
    // Four waves beyond sixteen are dropped when loading, so element 16 does not exist.
    for (int i = 16; i < 20; ++i)
        longTree.appendChild(waveNode({pointNode(i, 0.0f, 1)}), nullptr);
    WaveArray fromLong;
    decode(longTree, fromLong);
    EXPECT_EQ(fromLong.getElement(16), nullptr);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(xsOf(fromLong.getElement(i)->getPoints()), std::vector<int>{i});
}
