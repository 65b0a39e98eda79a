/*
 * Tests the two modifiers of a simple state model. The direct modifier is used by default; it
 * stores values and notifies listeners only on a real change or on the reasons the cases mark as
 * forcing. A modification modifier, installed through RecordedModel, instead sends each change to
 * a recording receiver as a simple value, as a redo modification with an optional undo, or as a
 * touch, and leaves the model and its listeners untouched. Several tests check where a zero reason
 * is replaced by the model's default reason and whether the caller's context is written back.
 */
#include "state/SimpleStateModel.h"
#include "RecordingReceiver.h"
#include "state/FullStateModelModification.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace simple_state_model_test
{
namespace
{
// Records each notification's context and the model's value at that moment, read through a cast
// back to the simple model of T.
template <class T>
class Counter final : public StateModel::Listener
{
public:
    void stateModelChanged(StateUpdateContext const& context, StateModel& model, void*) override
    {
        contexts.push_back(context);
        seen.push_back(static_cast<SimpleStateModel<T>&>(model).getValue());
    }

    std::vector<StateUpdateContext> contexts;
    std::vector<T> seen;
};

// A simple model on a tree whose changes go to a recording receiver.
template <class T>
struct RecordedModel
{
    // Sets id 9, installs a modification modifier that sends to receiver and keeps undo as asked,
    // and makes zone the default reason, so contexts with reason zero come out with that zone.
    explicit RecordedModel(bool keepUndo = false, std::uint8_t zone = StateUpdateContext::userTree)
    {
        model.setId(9);
        model.installModifier(model.createModificationModifier({receiver, {}, keepUndo, true}));
        model.setDefaultContext(StateUpdateContext{zone});
        model.addListener(&listener);
    }

    std::shared_ptr<RecordingReceiver> receiver = std::make_shared<RecordingReceiver>();
    SimpleStateModel<T> model;
    Counter<T> listener;
};

template <class T>
T valueOf(StateModelModification::Ptr const& modification)
{
    // A reference dynamic_cast throws std::bad_cast if the modification is not a simple
    // modification of T, which fails the test.
    return dynamic_cast<SimpleStateModelModification<T> const&>(*modification).getValue();
}
} // namespace

TEST(DirectSimpleStateModelModifier, NotifiesChangesAndForcedSetsOnly)
{
    struct Case
    {
        int current;
        int next;
        std::uint8_t reason;
        bool notifies;
    };
    // Among the reasons tried, an equal value notifies only with reason 5, while a different value
    // always notifies.
    for (auto const& [current, next, reason, notifies] :
         {Case{0, 0, 1, false}, Case{0, 0, 5, true}, Case{0, 1, 1, true}, Case{2, 2, 4, false},
          Case{2, 3, 0, true}})
    {
        SimpleStateModel<int> model{current};
        Counter<int> listener;
        model.addListener(&listener);

        model.getModifier().setValue(next, StateUpdateContext{reason});

        EXPECT_EQ(model.getValue(), next);
        ASSERT_EQ(listener.contexts.size(), notifies ? 1u : 0u)
            << current << " " << next << " " << int(reason);
        if (notifies)
        {
            // A zero reason is expected as 1, taken from the model's default context.
            EXPECT_EQ(listener.contexts[0].getReason(), reason == 0 ? 1 : reason);
        }
    }
}

TEST(DirectSimpleStateModelModifier, LeavesTheCallersContextAlone)
{
    SimpleStateModel<bool> model;
    Counter<bool> listener;
    model.addListener(&listener);
    // Reason zero with other bits set: the listener sees the reason filled in, while the caller's
    // object keeps its bits.
    StateUpdateContext context{0x20000};

    model.getModifier().setValue(true, context);

    EXPECT_EQ(context.getBits(), 0x20000u);
    EXPECT_EQ(listener.contexts.at(0).getBits(), 0x20001u);
}

TEST(DirectSimpleStateModelModifier, NanIsStoredAndNotifiedEveryTime)
{
    // NaN never equals itself, so both NaN sets and the -0.0 set notify; 0.0 then equals -0.0,
    // giving three notifications in all.
    SimpleStateModel<float> model{std::numeric_limits<float>::quiet_NaN()};
    Counter<float> listener;
    model.addListener(&listener);

    model.getModifier().setValue(std::numeric_limits<float>::quiet_NaN(), StateUpdateContext{1});
    model.getModifier().setValue(std::numeric_limits<float>::quiet_NaN(), StateUpdateContext{1});
    model.getModifier().setValue(-0.0f, StateUpdateContext{1});
    model.getModifier().setValue(0.0f, StateUpdateContext{1});

    ASSERT_EQ(listener.seen.size(), 3u);
    EXPECT_TRUE(std::isnan(listener.seen[1]));
    EXPECT_TRUE(std::signbit(model.getValue())); // 0.0 equals -0.0: the second set changed nothing
}

TEST(DirectSimpleStateModelModifier, AssignFromEqualTextChangesNothing)
{
    // Built by concatenation, so the two strings are separate objects with equal text; the first
    // assignFrom must see no change.
    SimpleStateModel<juce::String> model{juce::String("wave") + "s"};
    SimpleStateModel<juce::String> source{juce::String("waves")};
    Counter<juce::String> listener;
    model.addListener(&listener);

    model.getModifier().assignFrom(source, StateUpdateContext{1});
    source.getModifier().setValue("other", StateUpdateContext{1});
    model.getModifier().assignFrom(source, StateUpdateContext{1});

    EXPECT_EQ(listener.seen, (std::vector<juce::String>{"other"}));
}

TEST(DirectSimpleStateModelModifier, AppliesSimpleValuesOfItsOwnAlternative)
{
    SimpleStateModel<bool> flag;
    // The bool model accepts the alternative at index 1 and reads 7 as true.
    flag.getModifier().applySimpleValue(StateValueVariant(std::in_place_index<1>, 7), StateUpdateContext{1});
    EXPECT_TRUE(flag.getValue());

    SimpleStateModel<float> level;
    // The float model ignores the index 1 alternative and takes only index 2.
    level.getModifier().applySimpleValue(StateValueVariant(std::in_place_index<1>, 1), StateUpdateContext{1});
    EXPECT_EQ(level.getValue(), 0.0f);
    level.getModifier().applySimpleValue(StateValueVariant(std::in_place_index<2>, 0.25f),
                                         StateUpdateContext{1});
    EXPECT_EQ(level.getValue(), 0.25f);

    SimpleStateModel<juce::String> text{juce::String("kept")};
    // The text model takes neither, so "kept" stays.
    text.getModifier().applySimpleValue(StateValueVariant(std::in_place_index<1>, 1), StateUpdateContext{1});
    EXPECT_EQ(text.getValue(), "kept");
}

TEST(DirectSimpleStateModelModifier, RecordsNothingAndIsInTheLocalZoneUntilAnotherModifierIsInstalled)
{
    RecordedModel<int> recorded;
    // The direct modifier stays reachable while another modifier is installed, and it reports that
    // modifier's userTree zone.
    auto& direct = recorded.model.getDirectModifier();

    EXPECT_EQ(direct.getZoneContext().getZone(), ZoneContext::userTree);
    EXPECT_EQ(direct.createSnapshotModification(), nullptr);
    EXPECT_EQ(direct.getData(), nullptr);
    EXPECT_TRUE(direct.marksDirty());

    // Once the modifier is removed, the direct modifier falls back to the local zone.
    recorded.model.removeInstalledModifier();
    EXPECT_EQ(direct.getZoneContext().getZone(), ZoneContext::local);
}

TEST(SimpleStateModelModificationModifier, SendsChangedValuesAsSimpleValuesAndWritesTheContextBack)
{
    RecordedModel<float> recorded;
    StateUpdateContext context{0x20100};

    // Unlike the direct modifier, this one writes the filled reason back into the caller's
    // context, turning 0x20100 into 0x20103.
    recorded.model.getModifier().setValue(0.5f, context);

    EXPECT_EQ(context.getBits(), 0x20103u);
    ASSERT_EQ(recorded.receiver->received.size(), 1u);
    auto const& received = recorded.receiver->received[0];
    EXPECT_EQ(received.context.getBits(), 0x20103u);
    EXPECT_EQ(received.modifier, &recorded.model.getModifier());
    EXPECT_EQ(std::get<2>(received.value), 0.5f);
    // The value went only to the receiver, so the model still holds 0 and no listener fired.
    EXPECT_EQ(recorded.model.getValue(), 0.0f);
    EXPECT_TRUE(recorded.listener.contexts.empty());
}

TEST(SimpleStateModelModificationModifier, DropsUnchangedValuesEvenWhenForced)
{
    RecordedModel<bool> recorded;

    // An equal value with the forced reason still sends nothing, unlike the direct modifier.
    recorded.model.getModifier().setValue(false, StateUpdateContext{StateUpdateContext::forced});

    EXPECT_TRUE(recorded.receiver->received.empty());
}

TEST(SimpleStateModelModificationModifier, SendsTextChangesAsRedoAndUndoModifications)
{
    for (auto const keepUndo : {false, true})
    {
        RecordedModel<juce::String> recorded{keepUndo};

        // Text is sent as redo and undo modifications rather than as a simple value; the undo
        // holds the old empty text only when keepUndo is set.
        recorded.model.getModifier().setValue("new", StateUpdateContext{});

        ASSERT_EQ(recorded.receiver->received.size(), 1u);
        auto const& received = recorded.receiver->received[0];
        // Reason 0 became the userTree default set by RecordedModel.
        EXPECT_EQ(received.context.getReason(), StateUpdateContext::userTree);
        EXPECT_EQ(received.redo->getId(), 9u);
        EXPECT_EQ(valueOf<juce::String>(received.redo), "new");
        EXPECT_EQ(received.undo != nullptr, keepUndo);
        if (keepUndo)
        {
            EXPECT_EQ(valueOf<juce::String>(received.undo), "");
        }
    }
}

TEST(SimpleStateModelModificationModifier, AssignFromRecordsSnapshots)
{
    for (auto const keepUndo : {false, true})
    {
        // With audioTree as the default, 0x400 is expected to come out as 0x402.
        RecordedModel<int> recorded{keepUndo, StateUpdateContext::audioTree};
        SimpleStateModel<int> source{5};

        recorded.model.getModifier().assignFrom(source, StateUpdateContext{0x400});

        auto const& received = recorded.receiver->received.at(0);
        EXPECT_EQ(received.context.getBits(), 0x402u);
        // assignFrom records a full snapshot, a copy of the source rather than the source itself,
        // which can be applied to another model.
        auto const& redo = dynamic_cast<FullStateModelModification const&>(*received.redo);
        EXPECT_EQ(redo.getId(), 9u);
        EXPECT_EQ(dynamic_cast<SimpleStateModel<int> const&>(redo.getSnapshot()).getValue(), 5);
        EXPECT_NE(&redo.getSnapshot(), &source);
        EXPECT_EQ(received.undo != nullptr, keepUndo);

        SimpleStateModel<int> target;
        // Applying the snapshot through a plain model's direct modifier copies 5 into it.
        redo.apply(target.getDirectModifier(), StateUpdateContext{1});
        EXPECT_EQ(target.getValue(), 5);
    }
}

TEST(SimpleStateModelModificationModifier, PassesRecordedAndSimpleChangesOnUnchangedButCompletesTouches)
{
    RecordedModel<int> recorded{true};
    auto& modifier = recorded.model.getModifier();
    // Created before any call, so its identity can be compared with what the receiver got.
    auto const modification = modifier.createSimpleModification(StateValueVariant(std::in_place_index<1>, 4));

    // The recorded change and the simple change reach the receiver with their bits as given, while
    // only the touch has the default reason filled in, 0x500 becoming 0x503.
    modifier.recordModification(modification, StateUpdateContext{0x100});
    modifier.applySimpleValue(StateValueVariant(std::in_place_index<1>, 6), StateUpdateContext{0x200});
    modifier.touch(StateUpdateContext{0x500});

    auto const& received = recorded.receiver->received;
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].context.getBits(), 0x100u);
    EXPECT_EQ(received[0].redo, modification);
    EXPECT_EQ(valueOf<int>(received[0].redo), 4);
    EXPECT_NE(received[0].undo, nullptr);
    EXPECT_EQ(received[1].context.getBits(), 0x200u);
    EXPECT_EQ(std::get<1>(received[1].value), 6);
    EXPECT_TRUE(received[2].touched);
    EXPECT_EQ(received[2].context.getBits(), 0x503u);
}

TEST(SimpleStateModelModificationModifier, MakesSimpleModificationsExceptForTexts)
{
    RecordedModel<juce::String> text;
    // Set through the direct modifier, so the value is stored without reaching the receiver.
    text.model.getDirectModifier().setValue("current", StateUpdateContext{});
    // A text model makes no simple modification, but its snapshot modification carries the current
    // text.
    EXPECT_EQ(text.model.getModifier().createSimpleModification(StateValueVariant(std::in_place_index<1>, 1)),
              nullptr);
    EXPECT_EQ(valueOf<juce::String>(text.model.getModifier().createSnapshotModification()), "current");

    RecordedModel<bool> flag;
    auto const modification =
        flag.model.getModifier().createSimpleModification(StateValueVariant(std::in_place_index<1>, 1));
    EXPECT_TRUE(valueOf<bool>(modification));
    EXPECT_EQ(flag.model.getModifier().getZoneContext().getZone(), ZoneContext::userTree);
    EXPECT_TRUE(flag.model.getModifier().marksDirty());

    // Applying the modification through the direct modifier stores true and notifies with the
    // given userTree reason.
    modification->apply(flag.model.getDirectModifier(), StateUpdateContext{StateUpdateContext::userTree});
    EXPECT_TRUE(flag.model.getValue());
    EXPECT_EQ(flag.listener.contexts.at(0).getReason(), StateUpdateContext::userTree);
}
} // namespace simple_state_model_test
