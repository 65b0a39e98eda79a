/*
 * Tests ComplexStateModel through small composites built on TestComposite, each giving a type name
 * and listing its members in describe. It covers id ranges, member order, assignFrom notifications
 * and the modifier each path uses, and clone. NamingListener writes "name:reason" into one shared
 * vector, so the order in which parents and members are notified can be compared as a single list.
 */
#include "RecordingReceiver.h"
#include "TestComposite.h"
#include "state/SimpleStateModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
struct Trio final : TestComposite<Trio>
{
    static constexpr char const* typeName = "Trio";
    // Members are listed in the order describe adds them, and getMembers follows that order.
    static void describe(Builder& builder)
    {
        builder.addMember("on", &Trio::on).addMember("count", &Trio::count).addMember("level", &Trio::level);
    }

    SimpleStateModel<bool> on;
    SimpleStateModel<int> count;
    SimpleStateModel<float> level;
};

struct Duo final : TestComposite<Duo>
{
    static constexpr char const* typeName = "Duo";
    static void describe(Builder& builder)
    {
        builder.addMember("on", &Duo::on).addMember("count", &Duo::count);
    }

    SimpleStateModel<bool> on;
    SimpleStateModel<int> count;
};

// Nests a Trio between two simple members, so ranges and notifications can be checked for a
// composite inside a composite.
struct Nest final : TestComposite<Nest>
{
    static constexpr char const* typeName = "Nest";
    static void describe(Builder& builder)
    {
        builder.addMember("first", &Nest::first)
            .addMember("inner", &Nest::inner)
            .addMember("label", &Nest::label);
    }

    SimpleStateModel<int> first;
    Trio inner;
    SimpleStateModel<juce::String> label;
};

// A class that makes no empty instance, as one whose constructor needs arguments.
struct Unclonable final : TestComposite<Unclonable>
{
    static constexpr char const* typeName = "Unclonable";
    static void describe(Builder& builder) { builder.addMember("count", &Unclonable::count); }

    SimpleStateModel<int> count;

protected:
    // Returning null here is what makes clone give null for this class.
    std::unique_ptr<ComplexStateModel> createInstance() const override { return nullptr; }
};

// Logs which model was notified, by name, with the notification's reason.
class NamingListener final : public StateModel::Listener
{
public:
    NamingListener(std::vector<std::string>& sharedLog, std::string listenerName)
        : log(sharedLog), name(std::move(listenerName))
    {
    }

    void stateModelChanged(StateUpdateContext const& context, StateModel&, void*) override
    {
        // Recording the reason lets tests see which context each notification carried.
        log.push_back(name + ":" + std::to_string(context.getReason()));
    }

private:
    std::vector<std::string>& log;
    std::string name;
};

// Gives the trio the id first and its three members the next three, so 2 gives 2, 3, 4 and 5.
void setIds(Trio& trio, std::uint32_t first)
{
    trio.setId(first);
    trio.on.setId(first + 1);
    trio.count.setId(first + 2);
    trio.level.setId(first + 3);
}
} // namespace

TEST(ComplexStateModel, IdRangeCoversTheModelAndEveryModelBelowIt)
{
    Nest nest;
    nest.setId(0);
    nest.first.setId(1);
    setIds(nest.inner, 2);
    nest.label.setId(6);

    // Ids 0 to 6 are in use, which gives {0, 7}: the pair ends one past the highest id. The inner
    // Trio, with ids 2 to 5, gives {2, 6}.
    EXPECT_EQ(nest.getIdRange(), (std::pair<std::uint32_t, std::uint32_t>{0, 7}));
    EXPECT_EQ(nest.inner.getIdRange(), (std::pair<std::uint32_t, std::uint32_t>{2, 6}));
}

TEST(ComplexStateModel, MembersComeInDescriptorOrderWithTheirDescriptors)
{
    Trio trio;
    auto const& members = trio.getMembers();

    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0].model, &trio.on);
    EXPECT_EQ(members[2].model, &trio.level);
    EXPECT_EQ(members[1].descriptor->getName(), "count");
}

TEST(ComplexStateModel, AssignNotifiesTheChangedMembersThenTheCompositeOnce)
{
    Nest target, source;
    source.inner.count.getDirectModifier().setValue(4, StateUpdateContext{});
    source.label.getDirectModifier().setValue("x", StateUpdateContext{});
    std::vector<std::string> log;
    NamingListener nestListener(log, "nest"), innerListener(log, "inner"), countListener(log, "count"),
        labelListener(log, "label"), firstListener(log, "first");
    target.addListener(&nestListener);
    target.inner.addListener(&innerListener);
    target.inner.count.addListener(&countListener);
    target.label.addListener(&labelListener);
    target.first.addListener(&firstListener);
    // assignFrom below gets an empty context, yet every logged entry then shows the same reason
    // once this default is set.
    target.setDefaultContext(StateUpdateContext{StateUpdateContext::userTree});

    target.getDirectModifier().assignFrom(source, StateUpdateContext{});

    // Only the changed members and their ancestors are notified, each parent after its members.
    // first is unchanged and absent, and nest is notified once, at the end.
    EXPECT_EQ(log, (std::vector<std::string>{"count:3", "inner:3", "label:3", "nest:3"}));
    EXPECT_EQ(target.inner.count.getValue(), 4);
    EXPECT_EQ(target.label.getValue(), "x");
}

TEST(ComplexStateModel, AssignGoesThroughTheMembersDirectModifiersNotTheirRecordingOnes)
{
    Trio target, source;
    source.count.getDirectModifier().setValue(9, StateUpdateContext{});
    auto receiver = std::make_shared<RecordingReceiver>();
    // count now records its modifications to the receiver through getModifier.
    target.count.installModifier(target.count.createModificationModifier({receiver, {}, false, true}));

    target.getDirectModifier().assignFrom(source, StateUpdateContext{StateUpdateContext::forced});

    EXPECT_EQ(target.count.getValue(), 9);
    // The receiver stays empty because assignFrom wrote count through its direct modifier.
    EXPECT_TRUE(receiver->received.empty());
}

TEST(ComplexStateModel, AssignFromAShorterSourceAssignsTheCommonMembersAndStillNotifies)
{
    Trio target;
    target.level.getDirectModifier().setValue(0.5f, StateUpdateContext{});
    Duo source;
    source.on.getDirectModifier().setValue(true, StateUpdateContext{});
    source.count.getDirectModifier().setValue(3, StateUpdateContext{});
    std::vector<std::string> log;
    NamingListener listener(log, "trio");
    target.addListener(&listener);

    // Duo has only on and count, so level keeps 0.5.
    target.getDirectModifier().assignFrom(source, StateUpdateContext{StateUpdateContext::local});

    EXPECT_TRUE(target.on.getValue());
    EXPECT_EQ(target.count.getValue(), 3);
    EXPECT_EQ(target.level.getValue(), 0.5f);
    // A single notification for the trio, carrying the reason of the given local context.
    EXPECT_EQ(log, (std::vector<std::string>{"trio:1"}));
}

TEST(ComplexStateModel, CloneCopiesEveryMemberButNoIdNameOrListener)
{
    Nest nest;
    nest.setId(5);
    nest.setName("named");
    nest.inner.level.getDirectModifier().setValue(0.25f, StateUpdateContext{});
    nest.label.getDirectModifier().setValue("text", StateUpdateContext{});
    std::vector<std::string> log;
    NamingListener listener(log, "nest");
    nest.addListener(&listener);

    auto const copy = nest.clone();
    auto const& clone = dynamic_cast<Nest const&>(*copy);

    // The clone gets the unnumbered id, an empty name and none of the listeners, so the log stays
    // empty.
    EXPECT_EQ(clone.getId(), StateModel::unnumbered);
    EXPECT_TRUE(clone.getName().isEmpty());
    EXPECT_TRUE(clone.isEmpty());
    EXPECT_EQ(clone.inner.level.getValue(), 0.25f);
    EXPECT_EQ(clone.label.getValue(), "text");
    EXPECT_TRUE(log.empty());
}

TEST(ComplexStateModel, AClassWithoutAnEmptyInstanceClonesToNullAndItsRecordingModifierSendsNothing)
{
    Unclonable target, source;
    source.count.getDirectModifier().setValue(2, StateUpdateContext{});
    auto receiver = std::make_shared<RecordingReceiver>();
    // Installs a recording modifier on the whole Unclonable, not on one member.
    target.installModifier(target.createModificationModifier({receiver, {}, true, true}));

    EXPECT_EQ(source.clone(), nullptr);
    // Through this recording modifier nothing is sent and count stays 0, so the assignment does
    // not take effect at all.
    target.getModifier().assignFrom(source, StateUpdateContext{});

    EXPECT_TRUE(receiver->received.empty());
    EXPECT_EQ(target.count.getValue(), 0);
}
