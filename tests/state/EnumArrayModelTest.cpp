/*
 * Tests that EnumArrayModel holds one owned element for each value of its enumeration, reached by
 * index or by enum id, and that cloning, assignment, member walks, id ranges and decoding keep
 * that shape. Decoding goes through the array's EnumerationTypeDescriptor in a fixed order: the
 * descriptor visits with a decoder, the test may resize or write slots, and then finishDecoding
 * repairs the array. CountedState counts its live instances, so a test can see when a slot write,
 * a resize or a repair creates or deletes an element.
 */
#include "state/EnumArrayModel.h"
#include "RecordingValueVisitor.h"
#include "WaveTestSupport.h"
#include "document/Defs.h"
#include "state/IndexedWaveStateModel.h"
#include "state/WaveData.h"

#include <gtest/gtest.h>

namespace
{
// An element that counts its live instances.
class CountedState final : public SimpleStateModel<int>
{
public:
    CountedState() { ++alive; }
    ~CountedState() override { --alive; }

    // Shared by every CountedState, so each test that makes some must let them all die for later
    // counts to start from zero.
    static inline int alive = 0;
};

using WaveArray = EnumArrayModel<IndexedWaveStateModel, Defs::WaveId>;
using PhaseArray = EnumArrayModel<FloatState, Defs::WaveId>;
using CountedArray = EnumArrayModel<CountedState, Defs::LfoLength>;

// Records the name given for each element the array walks, and checks that array elements come
// with no member descriptor.
class NameRecorder final : public StateModelVisitor
{
public:
    bool enter(StateModel&, juce::String const& name, AbstractMember const* member) override
    {
        names.add(name);
        EXPECT_EQ(member, nullptr);
        return true;
    }
    void leave(StateModel&, juce::String const&, AbstractMember const*) override {}

    juce::StringArray names;
};

// Walks the array as a decoder that finds count stored elements, then finishes it as the codec does.
template <class A>
void decodeWithStoredCount(A& array, int count, juce::var storedValue = {})
{
    RecordingValueVisitor decoder;
    decoder.decoding = true;
    // The count the decoder reports as stored, which may be lower or higher than the array's fixed
    // element count.
    decoder.countToSet = count;
    if (!storedValue.isVoid())
        decoder.storedValue = storedValue;
    // The cast holds because an EnumArrayModel's descriptor is an enumeration descriptor, as the
    // decoding test asserts by name.
    auto const& descriptor = static_cast<EnumerationTypeDescriptor const&>(array.getTypeDescriptor());
    descriptor.visit(decoder, &array);
    descriptor.finishDecoding(&array);
}
} // namespace

TEST(EnumArrayModel, BuildsOneDefaultElementPerValue)
{
    WaveArray waves;
    // Index 16 is one past the last of the 16 elements, so it yields null rather than an element.
    EXPECT_EQ(WaveArray::numElements, 16);
    EXPECT_EQ(waves.getElement(16), nullptr);
    for (int i = 0; i < 16; ++i)
    {
        ASSERT_NE(waves.getElement(i), nullptr);
        EXPECT_TRUE(waves.getElement(i)->getPoints().empty());
    }
    // Each element gets its own data object, so editing one wave cannot change another.
    EXPECT_NE(waves.getElement(0)->getData(), waves.getElement(1)->getData());
    // Indexing by enum id maps Wave3 to index 2, so ids count from Wave1 at index 0.
    EXPECT_EQ(&waves[Defs::WaveId::Wave3], waves.getElement(2));

    EnumArrayModel<WaveData, Defs::WaveId> const datas;
    EXPECT_EQ(datas.getElement(15)->mode, 2);

    PhaseArray const phases;
    EXPECT_EQ(phases.getElement(15)->getValue(), 0.0f);
    EXPECT_EQ(phases.getElement(15)->getDefaultValue(), 0.0f);

    // The factory is called for each id to build its element: Wave9 has index 8, so its default is
    // 8 / 16 = 0.5.
    PhaseArray const ownPhases([](Defs::WaveId id)
                               { return std::make_unique<FloatState>(static_cast<int>(id) / 16.0f); });
    EXPECT_EQ(ownPhases[Defs::WaveId::Wave9].getDefaultValue(), 0.5f);
}

TEST(EnumArrayModel, CloneCopiesTheValuesIntoNewElements)
{
    PhaseArray phases;
    phases.setId(4);
    phases[Defs::WaveId::Wave2].getModifier().setValue(0.25f, StateUpdateContext{});
    auto const copy = phases.clone();
    auto const& copied = dynamic_cast<PhaseArray const&>(*copy);
    // A clone does not keep the source's id.
    EXPECT_EQ(copied.getId(), StateModel::unnumbered);
    EXPECT_EQ(copied[Defs::WaveId::Wave2].getValue(), 0.25f);
    EXPECT_NE(copied.getElement(1), phases.getElement(1));

    WaveArray waves;
    setXs(waves[Defs::WaveId::Wave1], {3, 1});
    auto const wavesCopy = waves.clone();
    // Cloned wave elements share their data object with the source rather than getting their own.
    EXPECT_EQ(dynamic_cast<WaveArray const&>(*wavesCopy).getElement(0)->getData(),
              waves.getElement(0)->getData());
}

TEST(EnumArrayModel, AssignFromNotifiesTheArrayOnceEvenWhenNothingChanged)
{
    PhaseArray target;
    PhaseArray const source;
    target.setDefaultContext(StateUpdateContext{StateUpdateContext::userTree});
    WaveChangeCounter arrayCounter;
    WaveChangeCounter elementCounter;
    target.addListener(&arrayCounter);
    target.getElement(0)->addListener(&elementCounter);

    // The source holds the same values, yet the array still notifies once. The empty context takes
    // the array's default reason, and element listeners hear nothing.
    target.getModifier().assignFrom(source, StateUpdateContext{});
    EXPECT_EQ(arrayCounter.changes, 1);
    EXPECT_EQ(arrayCounter.lastContext.getReason(), StateUpdateContext::userTree);
    EXPECT_EQ(elementCounter.changes, 0);
}

TEST(EnumArrayModel, WalksItsElementsByIndexAndCoversTheirIds)
{
    WaveArray waves;
    NameRecorder recorder;
    waves.visitMembers(recorder);
    EXPECT_EQ(recorder.names.joinIntoString(","), "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15");

    EXPECT_EQ(waves.getIdRange().first, StateModel::unnumbered);
    EXPECT_EQ(waves.getIdRange().second, StateModel::unnumbered);
    waves.setId(10);
    for (int i = 0; i < 16; ++i)
        waves.getElement(i)->setId(static_cast<std::uint32_t>(11 + i));
    // The range runs from the array's own id 10 to 27, one above the last element's id, 11 + 15 =
    // 26.
    EXPECT_EQ(waves.getIdRange(), (std::pair<std::uint32_t, std::uint32_t>{10, 27}));
}

TEST(EnumArrayModel, DecodingRepairsTheArrayToItsElementCount)
{
    PhaseArray phases;
    for (int i = 0; i < 16; ++i)
        phases.getElement(i)->getModifier().setValue(0.25f, StateUpdateContext{});

    // Elements 0 to 9 take the stored 0.5. The six beyond the stored count go back to their
    // default 0 instead of keeping 0.25.
    decodeWithStoredCount(phases, 10, 0.5f);
    ASSERT_EQ(phases.getTypeDescriptor().getName(), "enumeration");
    for (int i = 0; i < 16; ++i)
    {
        ASSERT_NE(phases.getElement(i), nullptr);
        EXPECT_EQ(phases.getElement(i)->getValue(), i < 10 ? 0.5f : 0.0f) << i;
    }

    WaveArray waves;
    // A stored count of 20, above the 16 elements, adds no slot past the end.
    decodeWithStoredCount(waves, 20);
    EXPECT_EQ(waves.getElement(16), nullptr);
    for (int i = 0; i < 16; ++i)
        EXPECT_NE(waves.getElement(i), nullptr);
}

TEST(EnumArrayModel, ElementsLeavingTheirSlotsAreDeleted)
{
    {
        CountedArray array;
        EXPECT_EQ(CountedState::alive, 4);
        auto const& descriptor = static_cast<EnumerationTypeDescriptor const&>(array.getTypeDescriptor());
        auto const& slotType = static_cast<PointerTypeDescriptor const&>(descriptor.getElementDescriptor());
        EXPECT_EQ(slotType.getName(), "pointer");

        descriptor.forEachElement([&](int index, TypeDescriptor const&, void* slot)
                                  { slotType.set(slot, index == 0 ? nullptr : new CountedState()); },
                                  &array);
        // Each slot write deletes the element it replaces: four old ones die and three new ones
        // are made, since slot 0 becomes null.
        EXPECT_EQ(CountedState::alive, 3);

        descriptor.resize(&array, 2);
        // Shrinking to 2 deletes the element in slot 1's successors, leaving only slot 1's element
        // alive.
        EXPECT_EQ(CountedState::alive, 1);
        descriptor.finishDecoding(&array);
        // finishDecoding fills the null slot and the two dropped slots with new default elements,
        // bringing the count back to 4.
        EXPECT_EQ(CountedState::alive, 4);
        EXPECT_NE(array.getElement(0), nullptr);
    }
    EXPECT_EQ(CountedState::alive, 0);
}
