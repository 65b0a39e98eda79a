/*
 * Tests FloatState: how its shared string converter writes and reads numbers, how a formatter
 * gives a state its own converter, its two-step index view over the float value, and how it stores
 * positions without clamping. It also checks how gestures and changes reach listeners or an
 * installed recording modifier, with an empty context filled in from the default context's reason.
 * Counter records each notification's context bits together with the value read at that moment.
 */
#include "state/FloatState.h"
#include "RecordingReceiver.h"
#include "state/IntBasedStateStringConverter.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
class Counter final : public StateModel::Listener
{
public:
    void stateModelChanged(StateUpdateContext const& context, StateModel& model, void*) override
    {
        contexts.push_back(context.getBits());
        // The cast holds only because Counter is attached to float states in this file.
        values.push_back(static_cast<SimpleStateModel<float>&>(model).getValue());
    }

    std::vector<std::uint32_t> contexts;
    std::vector<float> values;
};

constexpr StateUpdateContext local{StateUpdateContext::local};
} // namespace

TEST(FloatStateStringConverter, WritesSixSignificantDigitsAndExponentsBeyondThem)
{
    struct Case
    {
        float value;
        char const* text;
    };
    // Values are written with six significant digits. 1234567 has seven, so it rounds to 1.23457
    // and is written with an exponent, and 0.0000001 also switches to exponent form.
    Case const cases[] = {{0.5f, "0.5"},
                          {1.0f, "1"},
                          {0.0883883f, "0.0883883"},
                          {0.0001f, "0.0001"},
                          {0.0000001f, "1e-07"},
                          {1234567.0f, "1.23457e+06"},
                          {-0.25f, "-0.25"},
                          {0.0f, "0"}};

    for (auto const& c : cases)
    {
        FloatState state{c.value};
        EXPECT_EQ(state.getValueText(), c.text) << c.value;
    }
}

TEST(StateStringConverter, ReadsTheLeadingNumberOfAText)
{
    auto const& ints = *IntBasedStateStringConverter::getShared();
    auto const& floats = *FloatStateStringConverter::getShared();
    auto const hugeFloat = std::numeric_limits<float>::max();

    // Parsing reads only the leading number, ignoring leading spaces and any trailing text. Text
    // with no number gives 0, and out-of-range numbers saturate to the type's largest value with
    // the sign kept.
    EXPECT_EQ(ints.fromString("12abc"), 12);
    EXPECT_EQ(ints.fromString(" -5 dB"), -5);
    EXPECT_EQ(ints.fromString("abc"), 0);
    EXPECT_EQ(ints.fromString("99999999999"), std::numeric_limits<int>::max());
    EXPECT_EQ(ints.toString(-5), "-5");
    EXPECT_EQ(floats.fromString(" 0.25"), 0.25f);
    EXPECT_EQ(floats.fromString("x"), 0.0f);
    EXPECT_EQ(floats.fromString("1e300"), hugeFloat);
    EXPECT_EQ(floats.fromString("-1e300"), -hugeFloat);
}

TEST(FloatState, SharesTheDefaultConverterAndOwnsAFormatterConverter)
{
    FloatState plain{0.5f}, other{0.25f};
    FloatState formatted{0.5f, [](float) { return juce::String("x"); }};
    FloatState sameFormatter{0.5f, [](float) { return juce::String("x"); }};

    EXPECT_EQ(&plain.getConverter(), &other.getConverter());
    EXPECT_EQ(&plain.getConverter(), FloatStateStringConverter::getShared().get());
    // A formatter gives each state its own converter, even when two formatters are written
    // identically, while plain states share the single default converter.
    EXPECT_NE(&formatted.getConverter(), &sameFormatter.getConverter());
    EXPECT_NE(&formatted.getConverter(), &plain.getConverter());
}

TEST(FloatState, EveryTextPassesThroughItsFormatter)
{
    std::vector<float> formatted;
    FloatState state{0.3f, [&](float value)
                     {
                         formatted.push_back(value);
                         return juce::String(value * 100.0f) + " %";
                     }};

    // The formatter receives the stored value, 0.3, and writes it times 100 with a percent sign.
    EXPECT_EQ(state.getValueText(), "30 %");
    EXPECT_EQ(state.getTextForNormalisedValue(0.5f), "50 %");
    EXPECT_EQ(state.getTextForIndex(1), "100 %");
    EXPECT_EQ(state.getTextForIndex(0), "0 %");
    EXPECT_EQ(formatted, (std::vector<float>{0.3f, 0.5f, 1.0f, 0.0f}));
    // Parsing reads the leading number as it stands and does not undo the formatter's factor of
    // 100.
    EXPECT_EQ(state.getConverter().fromString("42.5 %"), 42.5f);
}

TEST(FloatState, IndexViewHasTwoStepsSplitAtOneHalf)
{
    struct Case
    {
        float value;
        int index;
        int next;
        int previous;
    };
    // The index is 0 below 0.5 and 1 from 0.5 upward, with no clamping of the value. With only two
    // steps, next and previous both flip to the other index.
    Case const cases[] = {{0.0f, 0, 1, 1}, {0.3f, 0, 1, 1}, {0.49f, 0, 1, 1}, {0.5f, 1, 0, 0},
                          {0.8f, 1, 0, 0}, {1.0f, 1, 0, 0}, {1e10f, 1, 0, 0}, {-3.0f, 0, 1, 1}};

    for (auto const& c : cases)
    {
        FloatState state{c.value};

        EXPECT_EQ(state.getIndex(), c.index) << c.value;
        EXPECT_EQ(state.getDefaultIndex(), c.index) << c.value;
        EXPECT_EQ(state.getNextIndex(), c.next) << c.value;
        EXPECT_EQ(state.getPreviousIndex(), c.previous) << c.value;
    }
    // The default index comes from the default value, so a small default such as 0.0883883 sits at
    // index 0.
    EXPECT_EQ(FloatState{0.0883883f}.getDefaultIndex(), 0);
}

TEST(FloatState, StoresPositionsAndIndicesAsTheValueWithoutClamping)
{
    FloatState state{0.25f};

    EXPECT_TRUE(state.isContinuous());
    EXPECT_EQ(state.getNumValues(), 2);
    // Setting an index stores that index itself as the float value.
    state.setIndex(1, local);
    EXPECT_EQ(state.getValue(), 1.0f);
    state.setIndex(0, local);
    EXPECT_EQ(state.getValue(), 0.0f);
    // Positions are stored without clamping, and the default position stays at the construction
    // value 0.25.
    state.setNormalisedValue(1.5f, local);
    EXPECT_EQ(state.getNormalisedValue(), 1.5f);
    EXPECT_EQ(state.getDefaultNormalisedValue(), 0.25f);
}

TEST(FloatState, GesturesNotifyTheirSubKindWithTheDefaultReasonAndLeaveTheValue)
{
    FloatState state{0.5f};
    state.setDefaultContext(StateUpdateContext{StateUpdateContext::audioTree});
    Counter counter;
    state.addListener(&counter);

    state.beginChangeGesture();
    state.endChangeGesture();

    // The begin and end notifications differ only in the bits above those shared with the default
    // reason, and the value is left at 0.5.
    EXPECT_EQ(counter.contexts, (std::vector<std::uint32_t>{0x102, 0x202}));
    EXPECT_EQ(counter.values, (std::vector<float>{0.5f, 0.5f}));
}

TEST(FloatState, GesturesAndChangesReachAnInstalledRecordingModifier)
{
    auto receiver = std::make_shared<RecordingReceiver>();
    FloatState state{0.5f};
    state.installModifier(state.createModificationModifier({receiver, {}, false, true}));
    state.setDefaultContext(StateUpdateContext{StateUpdateContext::userTree});

    state.beginChangeGesture();
    state.setNormalisedValue(0.75f, StateUpdateContext{});
    state.endChangeGesture();

    // Begin, change and end each reach the receiver in call order, and only the two gestures are
    // marked as touched.
    ASSERT_EQ(receiver->received.size(), 3u);
    EXPECT_TRUE(receiver->received[0].touched);
    EXPECT_EQ(receiver->received[0].context.getBits(), 0x103u);
    // The change arrives as the float alternative of the value variant.
    EXPECT_EQ(std::get<2>(receiver->received[1].value), 0.75f);
    // The empty context took the default reason's bits, and the gesture contexts carry those same
    // low bits.
    EXPECT_EQ(receiver->received[1].context.getBits(), 3u);
    EXPECT_TRUE(receiver->received[2].touched);
    EXPECT_EQ(receiver->received[2].context.getBits(), 0x203u);
}
