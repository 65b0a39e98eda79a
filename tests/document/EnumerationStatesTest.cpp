/*
 * Typed tests check that each listed enumeration is stored in a value tree as a plain "int". The
 * roundTrip helper encodes a state with ValueTreeEncoder under its type descriptor. It then
 * decodes that tree into a fresh SimpleStateModel with decodeVersioned and expects no errors. The
 * tests compare the decoded value, the tree's type name and its "value" property. Separate tests
 * cover plain models of other enumerations and the OscilloscopeViewMode state as it is built.
 */
#include "document/Defs.h"
#include "document/InputMonitoringMode.h"
#include "document/LoadingRequester.h"
#include "document/MidiChannel.h"
#include "document/MidiDevice.h"
#include "document/MidiOctave.h"
#include "document/MidiOctaveNote.h"
#include "document/OscControllerBeatRetriggeredSpeedType.h"
#include "document/OscilloscopeViewMode.h"
#include "document/WaveOscQuality.h"
#include "state/EnumState.h"
#include "state/ValueTreeDecoder.h"
#include "state/ValueTreeEncoder.h"
#include "state/ValueTreeTranscoderSettings.h"

#include <gtest/gtest.h>

namespace
{
// Writes the state as a value tree, then reads that tree into a fresh plain state.
template <class E>
E roundTrip(SimpleStateModel<E>& state, juce::ValueTree& written)
{
    auto const& descriptor = state.getTypeDescriptor();
    ValueTreeTranscoderSettings settings;
    // The tree goes back through written, so callers can check its type name and "value" property
    // as well as the decoded value.
    written = ValueTreeEncoder(settings).setRootName(&state, descriptor);

    SimpleStateModel<E> loaded;
    // Decoding shares the settings object used for encoding, so the errors of both steps collect
    // there for the check that follows.
    ValueTreeDecoder(settings).decodeVersioned(written, descriptor, &loaded);
    EXPECT_TRUE(settings.getErrors().isEmpty());
    return loaded.getValue();
}

template <class E>
class EnumeratedState : public ::testing::Test
{
};

using Enumerations =
    ::testing::Types<Defs::WaveId, Defs::LfoLength, OscControllerBeatRetriggeredSpeedType, WaveOscQuality,
                     OscilloscopeViewMode, MidiChannel, MidiDevice, MidiOctave, MidiOctaveNote>;
// Each typed test below runs once for every type in Enumerations, with that type as TypeParam.
TYPED_TEST_SUITE(EnumeratedState, Enumerations);
} // namespace

TYPED_TEST(EnumeratedState, EveryValueAndOutOfRangeOnesRoundTripAsInt)
{
    using E = TypeParam;
    constexpr int count = EnumValueCount<E>::value;
    EnumState<E> state(E{});
    EXPECT_EQ(state.getNumValues(), count);
    EXPECT_EQ(state.getTypeDescriptor().getName(), "int");
    // The EnumState shares the descriptor of SimpleStateModel<E>, so it is written exactly as a
    // plain model of the same enumeration would be.
    EXPECT_EQ(&state.getTypeDescriptor(), &SimpleStateModel<E>::getStaticTypeDescriptor());

    std::vector<int> values;
    for (int value = 0; value < count; ++value)
        values.push_back(value);
    // Out-of-range indexes must pass through unchanged as well: for a count of 4 the values are 0
    // to 3, then -1 and 47.
    values.push_back(-1);
    values.push_back(count + 43);
    for (auto const value : values)
    {
        state.setIndex(value, StateUpdateContext{});
        juce::ValueTree written;
        // roundTrip takes the SimpleStateModel base, so the EnumState is encoded through that
        // base's descriptor.
        EXPECT_EQ(static_cast<int>(roundTrip<E>(state, written)), value);
        EXPECT_EQ(written.getType().toString(), "int");
        EXPECT_EQ(static_cast<int>(written["value"]), value);
    }
}

TYPED_TEST(EnumeratedState, NewInstancesAndClonesArePlainStatesOfTheValue)
{
    using E = TypeParam;
    // Starting at the last value means the 0 read from createInstance shows a fresh default, not a
    // copy of this state.
    EnumState<E> state(static_cast<E>(EnumValueCount<E>::value - 1));
    std::unique_ptr<SimpleStateModel<E>> const created(
        static_cast<SimpleStateModel<E>*>(state.getTypeDescriptor().createInstance()));
    EXPECT_EQ(static_cast<int>(created->getValue()), 0);

    auto const copy = state.clone();
    // The clone is no ValueAdapter but a plain state that holds the same value.
    EXPECT_EQ(dynamic_cast<ValueAdapter*>(copy.get()), nullptr);
    EXPECT_EQ(static_cast<SimpleStateModel<E>&>(*copy).getValue(), state.getValue());
}

TEST(EnumeratedState, PlainFormsStoreTheirNumber)
{
    SimpleStateModel<LoadingRequester> requester;
    SimpleStateModel<InputMonitoringMode> mode;
    SimpleStateModel<Defs::InputMonitoringSource> source;
    requester.getModifier().setValue(LoadingRequester::PresetManager, StateUpdateContext{});
    mode.getModifier().setValue(InputMonitoringMode{2}, StateUpdateContext{});
    source.getModifier().setValue(Defs::InputMonitoringSource{1}, StateUpdateContext{});

    juce::ValueTree written;
    EXPECT_EQ(roundTrip(requester, written), LoadingRequester::PresetManager);
    // The tree holds PresetManager as its number 2, not as a name.
    EXPECT_EQ(static_cast<int>(written["value"]), 2);
    EXPECT_EQ(roundTrip(mode, written), InputMonitoringMode{2});
    EXPECT_EQ(roundTrip(source, written), Defs::InputMonitoringSource{1});
}

TEST(EnumeratedState, OscilloscopeViewModeAsTheDocumentMakesIt)
{
    EnumState<OscilloscopeViewMode> state(OscilloscopeViewMode::Auto);
    EXPECT_EQ(state.getIndex(), 3);
    // The default index 3 normalises to 1.0, and stepping on from it gives 0.
    EXPECT_EQ(state.getDefaultIndex(), 3);
    EXPECT_EQ(state.getValueText(), "3");
    EXPECT_EQ(state.getDefaultNormalisedValue(), 1.0f);
    EXPECT_EQ(state.getNextIndex(), 0);
}
