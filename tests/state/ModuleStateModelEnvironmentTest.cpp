/*
 * Tests how a module environment walks a composite state tree built with TestComposite. It numbers
 * each model in pre-order, starting with the root at 0, before passing the visit to a shared
 * environment. It also stores an id range on each composite and resolves ids back to models
 * through its target provider. Leaves and Tree describe their members in order, which fixes both
 * the visit order and the ids. LoggingEnvironment writes each visit as one line, so a test can
 * compare the whole walk, including phase and parent.
 */
#include "ReceiverEnvironment.h"
#include "TestComposite.h"
#include "state/ModuleStateModelEnvironmentFactory.h"
#include "state/SimpleStateModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
struct Leaves final : TestComposite<Leaves>
{
    static constexpr char const* typeName = "Leaves";
    static void describe(Builder& builder)
    {
        builder.addMember("a", &Leaves::a).addMember("b", &Leaves::b).addMember("c", &Leaves::c);
    }

    SimpleStateModel<int> a, b, c;
};

struct Tree final : TestComposite<Tree>
{
    static constexpr char const* typeName = "Tree";
    static void describe(Builder& builder)
    {
        builder.addMember("head", &Tree::head)
            .addMember("leaves", &Tree::leaves)
            .addMember("tail", &Tree::tail);
    }

    SimpleStateModel<bool> head;
    Leaves leaves;
    SimpleStateModel<float> tail;
};

// Logs each visit: phase, member name, the parent's name and whether a member descriptor came along.
class LoggingEnvironment final : public StateModelEnvironment
{
public:
    explicit LoggingEnvironment(std::vector<std::string>& sharedLog) : log(sharedLog) {}

    // In these tests the apply walk reports phase 0 and the removal walk phase 1. The root has no
    // parent, written as "-", and comes with no member descriptor.
    void visit(StateModel& model, juce::String const& memberName, Context const& context) override
    {
        auto const* parent = context.getParent();
        log.push_back(std::to_string(context.getPhase()) + " " + memberName.toStdString() + " id" +
                      std::to_string(static_cast<int>(model.getId())) + " in " +
                      (parent != nullptr ? std::to_string(parent->getId()) : std::string("-")) +
                      (context.getMemberDescriptor() != nullptr ? " m" : ""));
    }

private:
    // Refers to a vector owned by the test, which must outlive this environment.
    std::vector<std::string>& log;
};

} // namespace

TEST(ModuleStateModelEnvironment, NumbersTheTreeInPreOrderBeforeTheNextEnvironmentSeesIt)
{
    std::vector<std::string> log;
    LoggingEnvironment shared(log);
    ModuleStateModelEnvironmentFactory factory(&shared);
    auto environment = factory.create("ui");
    Tree tree;

    environment->applyTo(tree);

    // Pre-order numbering: leaves gets 2 before its members get 3 to 5, and tail follows as 6.
    EXPECT_EQ(log, (std::vector<std::string>{"0 state id0 in -", "0 head id1 in 0 m", "0 leaves id2 in 0 m",
                                             "0 a id3 in 2 m", "0 b id4 in 2 m", "0 c id5 in 2 m",
                                             "0 tail id6 in 0 m"}));
    auto const& provider = environment->getTargetProvider();
    EXPECT_EQ(provider.getName(), "ui");
    EXPECT_EQ(provider.getModelCount(), 7u);
    EXPECT_EQ(provider.getModel(4), &tree.leaves.b);
    EXPECT_EQ(provider.getModel(7), nullptr);
    // Ranges are half-open: the tree spans 0 to 7 for its seven models, and leaves spans 2 to 6
    // for itself plus a, b and c. The same end is why getModel(7) gives null.
    EXPECT_EQ(tree.getIdRange(), (std::pair<std::uint32_t, std::uint32_t>{0, 7}));
    EXPECT_EQ(tree.leaves.getIdRange(), (std::pair<std::uint32_t, std::uint32_t>{2, 6}));
}

TEST(ModuleStateModelEnvironment, TwoTreesOfOneStructureGetTheSameIds)
{
    ModuleStateModelEnvironmentFactory factory(nullptr);
    Tree audio, user;
    // Without a shared environment each tree is still numbered, so equal structures get equal ids,
    // and one tree's id finds the matching model in the other.
    auto audioEnvironment = factory.createShared("audio", audio);
    auto userEnvironment = factory.createShared("ui", user);

    EXPECT_EQ(audio.leaves.c.getId(), user.leaves.c.getId());
    EXPECT_EQ(audio.tail.getId(), user.tail.getId());
    EXPECT_EQ(userEnvironment->getTargetProvider().getModel(audio.leaves.getId()), &user.leaves);
}

TEST(ModuleStateModelEnvironment, InstallsRecordingModifiersWithTheZoneAndRemovesThemAgain)
{
    auto receiver = std::make_shared<RecordingReceiver>();
    ModuleStateModelEnvironment environment("audio");
    auto modifiers = std::make_unique<ReceiverEnvironment>(ZoneContext::audioTree, receiver);
    auto& installer = *modifiers;
    environment.addEnvironment(std::move(modifiers));
    Tree tree;
    SimpleStateModel<int> outside;

    environment.applyTo(tree);
    // The installed modifier hands the change to the receiver instead of applying it, so b stays
    // 0.
    tree.leaves.b.getModifier().setValue(3, StateUpdateContext{});

    // One modifier per model: seven models, seven created.
    EXPECT_EQ(installer.created, 7);
    // Models inside the tree take the zone's default context, while a model outside keeps the one
    // it started with.
    EXPECT_EQ(tree.leaves.b.getDefaultContext().getBits(), 2u);
    EXPECT_EQ(outside.getDefaultContext().getBits(), 1u);
    EXPECT_EQ(tree.leaves.b.getValue(), 0);
    ASSERT_EQ(receiver->received.size(), 1u);
    EXPECT_EQ(receiver->received[0].context.getReason(), StateUpdateContext::audioTree);

    // After removal, changes apply directly again and the root's default context matches that of
    // an untouched model. The provider also no longer resolves b.
    environment.removeFrom(tree);
    tree.leaves.b.getModifier().setValue(4, StateUpdateContext{});

    EXPECT_EQ(tree.leaves.b.getValue(), 4);
    EXPECT_EQ(tree.getDefaultContext().getBits(), 1u);
    EXPECT_EQ(receiver->received.size(), 1u);
    EXPECT_EQ(environment.getTargetProvider().getModel(tree.leaves.b.getId()), nullptr);
}

TEST(ModuleStateModelEnvironment, RemovalVisitsChildrenBeforeTheirParent)
{
    std::vector<std::string> log;
    LoggingEnvironment shared(log);
    ModuleStateModelEnvironmentFactory factory(&shared);
    Leaves leaves;
    auto environment = factory.createShared("load", leaves);
    // The log is cleared so that only the removal walk remains.
    log.clear();

    environment->removeFrom(leaves);

    // Children a, b and c come before the root, reversing the pre-order of the apply walk.
    EXPECT_EQ(log, (std::vector<std::string>{"1 a id1 in 0 m", "1 b id2 in 0 m", "1 c id3 in 0 m",
                                             "1 state id0 in -"}));
}
