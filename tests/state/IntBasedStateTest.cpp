/*
 * Tests the integer-backed states, BoolState, EnumState and IntState, through their ValueAdapter
 * view. It covers how a normalised position maps to the nearest index and back, stepping with
 * wrap-around at either end, decimal texts, storage of out-of-range indices, and which contexts
 * notify. It also checks how changes reach an installed recording modifier, and
 * BlockLoadStateModel's handling of loads. The EnumValueCount specialisations give the test enums
 * their value counts, and States builds one state of each kind and size so that case tables can
 * name them.
 */
#include "RecordingReceiver.h"
#include "state/BlockLoadStateModel.h"
#include "state/BoolState.h"
#include "state/EnumState.h"
#include "state/IntState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace
{
enum class Three
{
    first,
    second,
    third
};
// These enums have no enumerators; their values come from casts, and their counts from
// EnumValueCount.
enum class Four : int
{
};
enum class Sixteen : int
{
};
enum class TwoHundredFiftySeven : int
{
};
} // namespace

// Declared outside the test namespace, because an explicit specialisation has to sit in a
// namespace that encloses the template.
template <>
struct EnumValueCount<Three> : std::integral_constant<int, 3>
{
};
template <>
struct EnumValueCount<Four> : std::integral_constant<int, 4>
{
};
template <>
struct EnumValueCount<Sixteen> : std::integral_constant<int, 16>
{
};
template <>
struct EnumValueCount<TwoHundredFiftySeven> : std::integral_constant<int, 257>
{
};

namespace int_based_state_test
{
namespace
{
// An IntState of this size has indices up to largestInt - 1, which checks that position maths and
// stepping do not overflow.
constexpr int largestInt = std::numeric_limits<int>::max();

// One state of each kind and size, reached by name from the case tables.
struct States
{
    BoolState flag{false};
    EnumState<Three> three{Three::first};
    EnumState<Four> four{Four{0}};
    IntState<5> five{0};
    EnumState<Sixteen> sixteen{Sixteen{0}};
    IntState<129> int129{0};
    EnumState<TwoHundredFiftySeven> enum257{TwoHundredFiftySeven{0}};
    IntState<largestInt> intMax{0};

    ValueAdapter& get(std::string const& name)
    {
        // The map is rebuilt on each call, and at throws for an unknown name, so a misspelt case
        // fails the test.
        std::map<std::string, ValueAdapter*> const byName{
            {"bool", &flag},      {"enum3", &three},   {"enum4", &four},      {"int5", &five},
            {"enum16", &sixteen}, {"int129", &int129}, {"enum257", &enum257}, {"intMax", &intMax}};
        return *byName.at(name);
    }
};

class Counter final : public StateModel::Listener
{
public:
    void stateModelChanged(StateUpdateContext const& context, StateModel&, void*) override
    {
        contexts.push_back(context.getBits());
    }

    std::vector<std::uint32_t> contexts;
};

constexpr StateUpdateContext local{StateUpdateContext::local};
} // namespace

TEST(IntBasedState, IndexOfAPositionIsTheNearestStepWithHalvesRoundingUp)
{
    struct Case
    {
        std::string state;
        float position;
        int index;
    };
    auto const nan = std::numeric_limits<float>::quiet_NaN();
    // The index is the position times the last index, rounded half up and clamped. For enum3,
    // whose last index is 2, 0.24 gives 0.48 and rounds to 0, while 0.25 gives 0.5 and rounds to
    // 1. For enum4, 0.16 × 3 = 0.48 gives 0 and 0.17 × 3 = 0.51 gives 1. Negative values and NaN
    // give 0, and values above 1 give the last index.
    Case const cases[] = {
        {"bool", 0.0f, 0},
        {"bool", 0.4999f, 0},
        {"bool", 0.5f, 1},
        {"bool", 1.0f, 1},
        {"enum3", 0.24f, 0},
        {"enum3", 0.25f, 1},
        {"enum3", 0.75f, 2},
        {"enum3", 1.0f, 2},
        {"enum3", 1.7f, 2},
        {"enum3", -1.0f, 0},
        {"enum3", nan, 0},
        {"enum4", 0.16f, 0},
        {"enum4", 0.17f, 1},
        {"enum4", 0.5f, 2},
        {"enum4", 0.83f, 2},
        {"enum4", 0.84f, 3},
        {"enum4", 2.0f, 3},
        {"int5", 0.125f, 1},
        {"enum16", 1.0f / 15, 1},
        {"enum16", 1.0f, 15},
        {"int129", 1.0f, 128},
        {"enum257", 0.5f, 128},
        {"intMax", 0.5f, 1 << 30},
        {"intMax", 1.0f, largestInt - 1},
        {"intMax", 2.0f, largestInt - 1},
    };

    for (auto const& c : cases)
    {
        States states;
        auto& adapter = states.get(c.state);

        adapter.setNormalisedValue(c.position, local);

        EXPECT_EQ(adapter.getIndex(), c.index) << c.state << " at " << c.position;
        // The text for a position is the decimal form of the index it maps to.
        EXPECT_EQ(adapter.getTextForNormalisedValue(c.position), juce::String(c.index))
            << c.state << " at " << c.position;
    }
}

TEST(IntBasedState, PositionOfAnIndexDividesByTheLastIndex)
{
    struct Case
    {
        std::string state;
        int index;
        float position;
    };
    // The position is the index divided by the last index, so enum4's index 1 gives 1/3 and
    // int129's index 64 gives 64 / 128 = 0.5.
    Case const cases[] = {
        {"bool", 0, 0.0f},
        {"bool", 1, 1.0f},
        {"enum3", 1, 0.5f},
        {"enum3", 2, 1.0f},
        {"enum4", 1, 1.0f / 3},
        {"enum4", 2, 2.0f / 3},
        {"enum16", 1, 1.0f / 15},
        {"enum16", 15, 1.0f},
        {"int129", 64, 0.5f},
        {"enum257", 128, 0.5f},
        {"intMax", largestInt - 1, 1.0f},
    };

    for (auto const& c : cases)
    {
        States states;
        auto& adapter = states.get(c.state);

        adapter.setIndex(c.index, local);

        EXPECT_EQ(adapter.getIndex(), c.index) << c.state;
        EXPECT_FLOAT_EQ(adapter.getNormalisedValue(), c.position) << c.state << " at " << c.index;
    }
}

TEST(IntBasedState, NextAndPreviousWrapAroundWithoutOverflow)
{
    struct Case
    {
        std::string state;
        int index;
        int next;
        int previous;
    };
    // Next wraps from the last index to 0 and previous wraps from 0 to the last. For intMax this
    // must give largestInt - 1 without overflowing.
    Case const cases[] = {
        {"bool", 0, 1, 1},
        {"bool", 1, 0, 0},
        {"enum3", 0, 1, 2},
        {"enum3", 2, 0, 1},
        {"enum4", 3, 0, 2},
        {"enum16", 15, 0, 14},
        {"intMax", 0, 1, largestInt - 1},
        {"intMax", 5, 6, 4},
        {"intMax", largestInt - 1, 0, largestInt - 2},
    };

    for (auto const& c : cases)
    {
        States states;
        auto& adapter = states.get(c.state);

        adapter.setIndex(c.index, local);

        EXPECT_EQ(adapter.getNextIndex(), c.next) << c.state << " at " << c.index;
        EXPECT_EQ(adapter.getPreviousIndex(), c.previous) << c.state << " at " << c.index;
    }
}

TEST(IntBasedState, StartsAtItsDefaultAndCountsItsSteps)
{
    EnumState<Four> state{Four{3}};
    BoolState flag{true};

    EXPECT_EQ(state.getIndex(), 3);
    EXPECT_EQ(state.getDefaultIndex(), 3);
    EXPECT_EQ(state.getValueText(), "3");
    // Default index 3 of four values is the last, so its position is 3 / 3 = 1.0.
    EXPECT_EQ(state.getDefaultNormalisedValue(), 1.0f);
    EXPECT_EQ(state.getNumValues(), 4);
    EXPECT_FALSE(state.isContinuous());
    EXPECT_EQ(&state.getConverter(), IntBasedStateStringConverter::getShared().get());
    EXPECT_TRUE(flag.getValue());
    EXPECT_EQ(flag.getDefaultNormalisedValue(), 1.0f);
}

TEST(IntBasedState, TextsAreTheDecimalDigitsOfTheIndex)
{
    States states;
    states.int129.setIndex(16, local);

    EXPECT_EQ(states.flag.getValueText(), "0");
    EXPECT_EQ(states.flag.getTextForIndex(1), "1");
    EXPECT_EQ(states.int129.getValueText(), "16");
    // Out-of-range indices still get their decimal text, minus sign included.
    EXPECT_EQ(states.int129.getTextForIndex(-1), "-1");
    EXPECT_EQ(states.four.getTextForNormalisedValue(1.0f), "3");
}

TEST(IntBasedState, StoresAnyIndexAsItIs)
{
    States states;

    // Indices outside the range are stored unchanged: 500 stays 500, and index 7 makes the bool
    // true.
    states.int129.setIndex(500, local);
    states.flag.setIndex(7, local);

    EXPECT_EQ(states.int129.getValue(), 500);
    EXPECT_TRUE(states.flag.getValue());
}

TEST(IntBasedState, SetIndexNotifiesChangesAndForcedSetsThroughTheDirectModifier)
{
    EnumState<Three> state{Three::second};
    state.setDefaultContext(StateUpdateContext{StateUpdateContext::audioTree});
    Counter counter;
    state.addListener(&counter);

    // Setting the current index with a local context notifies nobody.
    state.setIndex(1, StateUpdateContext{StateUpdateContext::local});
    // The forced set notifies even though the index is unchanged, and its context reaches the
    // listener as given.
    state.setIndex(1, StateUpdateContext{StateUpdateContext::forced});
    // This context has no reason bits, so the default reason fills the low bits while its upper
    // bits are kept, giving 0x20102.
    state.setIndex(2, StateUpdateContext{0x20100});

    EXPECT_EQ(counter.contexts, (std::vector<std::uint32_t>{StateUpdateContext::forced, 0x20102}));
    EXPECT_EQ(state.getValue(), Three::third);
}

TEST(IntBasedState, SetIndexReachesTheInstalledRecordingModifierWithTheDefaultReason)
{
    auto receiver = std::make_shared<RecordingReceiver>();
    IntState<129> state{0};
    state.installModifier(state.createModificationModifier({receiver, {}, false, true}));
    state.setDefaultContext(StateUpdateContext{StateUpdateContext::userTree});

    // The upper bits survive and the default reason fills the low bits, so 0x40200 becomes
    // 0x40203.
    state.setIndex(7, StateUpdateContext{0x40200});
    // A context with its own reason is passed on unchanged. Position 1.0 maps to the last index,
    // 128.
    state.setNormalisedValue(1.0f, StateUpdateContext{StateUpdateContext::hostParameter});

    ASSERT_EQ(receiver->received.size(), 2u);
    EXPECT_EQ(receiver->received[0].context.getBits(), 0x40203u);
    EXPECT_EQ(std::get<1>(receiver->received[0].value), 7);
    EXPECT_EQ(receiver->received[1].context.getBits(), std::uint32_t{StateUpdateContext::hostParameter});
    EXPECT_EQ(std::get<1>(receiver->received[1].value), 128);
    // The recording modifier only forwards changes to the receiver, so the state's own value stays
    // 0.
    EXPECT_EQ(state.getValue(), 0);
}

TEST(IntBasedState, ChangeGesturesNotifyNobody)
{
    BoolState flag{false};
    Counter counter;
    flag.addListener(&counter);

    flag.beginChangeGesture();
    flag.endChangeGesture();

    // Unlike FloatState, BoolState's gestures produce no notification at all.
    EXPECT_TRUE(counter.contexts.empty());
}

TEST(BlockLoadStateModel, KeepsItsValueAcrossLoadsButFollowsOtherAssignments)
{
    BlockLoadStateModel<BoolState> flag;
    SimpleStateModel<bool> loaded{false};
    Counter counter;
    flag.setIndex(1, local);
    flag.addListener(&counter);

    // The forced assignment stands in for the load here: it leaves the value at true and notifies
    // nobody.
    flag.getDirectModifier().assignFrom(loaded, StateUpdateContext{StateUpdateContext::forced});
    auto const afterLoad = flag.getValue();
    flag.getDirectModifier().assignFrom(loaded, StateUpdateContext{StateUpdateContext::local});

    EXPECT_TRUE(afterLoad);
    EXPECT_FALSE(flag.getValue());
    // Only the local assignment was notified.
    EXPECT_EQ(counter.contexts, (std::vector<std::uint32_t>{StateUpdateContext::local}));
    // The model's modifier is its direct modifier.
    EXPECT_EQ(&flag.getModifier(), &flag.getDirectModifier());
    // A default-built model starts false.
    EXPECT_FALSE(BlockLoadStateModel<BoolState>{}.getValue());
}
} // namespace int_based_state_test
