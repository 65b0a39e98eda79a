/*
 * Tests the sequence, projection, pointer, subtype and null descriptors by walking them with the
 * recording visitors and comparing the logs and the resulting values. For sequences, the tests
 * check resizing to a count set by the visitor and resolving the element descriptor once under
 * concurrent first use. For projections, they check how decoding a simple model stores a primitive
 * without notifying listeners. For pointers, they check walking the held object, or naming the
 * default subtype on null. They also check subtype detection and that both walks skip the null
 * descriptor.
 */
#include "RecordingTypeVisitor.h"
#include "RecordingValueVisitor.h"
#include "state/ClassDescriptorBuilder.h"
#include "state/NullDescriptor.h"
#include "state/SimpleStateModel.h"
#include "state/StandardPointerTypeDescriptor.h"
#include "state/StlContainerDescriptor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace sequence_projection_pointer_test
{
namespace
{
using Log = std::vector<std::string>;

// Small class with one int member, described by a builder and used as the target type of the
// pointer and subtype tests.
struct Node
{
    int weight = 2;

    static TypeDescriptor const& getStaticTypeDescriptor()
    {
        // Built once, on the first call, as a function-local static, so every caller gets the same
        // descriptor.
        static auto const descriptor =
            ClassDescriptorBuilder<Node>("Node").addMember("weight", &Node::weight).build();
        return *descriptor;
    }
};

template <class T>
class ChangeCounter final : public StateModel::Listener
{
public:
    void stateModelChanged(StateUpdateContext const&, StateModel&, void*) override { ++changes; }
    int changes = 0;
};

// Walks a simple model once as an encoder, which must leave the value alone. It then walks it as a
// decoder with stored as the value to write, or nothing if stored is void, and checks that the
// result equals decoded and that no listener was called.
template <class T>
void expectProjection(T initial, juce::var stored, T decoded)
{
    SimpleStateModel<T> model{initial};
    ChangeCounter<T> listener;
    model.addListener(&listener);
    auto const& descriptor = SimpleStateModel<T>::getStaticTypeDescriptor();
    RecordingValueVisitor visitor;

    descriptor.visit(visitor, &model);
    EXPECT_EQ(model.getValue(), initial);

    visitor.decoding = true;
    // A void var leaves storedValue empty, so the visitor writes nothing; the zero-value test
    // still expects the model to end up at T's zero value.
    if (!stored.isVoid())
        visitor.storedValue = stored;
    descriptor.visit(visitor, &model);
    EXPECT_EQ(model.getValue(), decoded) << descriptor.getName();
    EXPECT_EQ(listener.changes, 0);
}

// A subtype that claims exactly one object.
class OneObjectSubtype final : public SubtypeDescriptor
{
public:
    // The default type is the int primitive; only the claimed address matches, and both pointer
    // conversions return their argument unchanged.
    explicit OneObjectSubtype(void const* claimedObject)
        : SubtypeDescriptor([]() -> TypeDescriptor const&
                            { return ConcretePrimitiveTypeDescriptor<int>::getInstance(); }),
          claimed(claimedObject)
    {
    }

    bool matches(void const* object) const override { return object == claimed; }
    void* toPointer(void* object) const override { return object; }
    void* fromPointer(void* stored) const override { return stored; }

private:
    void const* claimed;
};
} // namespace

// The visitor raises the count from 2 to 3 in beginEnumeration, and the log shows three elements
// including a new zero, so the vector must be resized before the first element is visited.
TEST(SequenceDescriptor, CountChangedByTheVisitorResizesBeforeAnyElement)
{
    StlContainerDescriptor<std::vector<int>> const descriptor;
    std::vector<int> sequence{7, 8};
    RecordingValueVisitor visitor;
    visitor.countToSet = 3;

    descriptor.visit(visitor, &sequence);

    EXPECT_EQ(sequence, (std::vector<int>{7, 8, 0}));
    EXPECT_EQ(visitor.log, (Log{"enumeration 2", "element 0", "primitive int 7", "element 1",
                                "primitive int 8", "element 2", "primitive int 0", "end enumeration"}));
    EXPECT_EQ(descriptor.getName(), "enumeration");
    // createInstance hands over a new vector, which the unique_ptr frees; it must start empty.
    std::unique_ptr<std::vector<int>> created{static_cast<std::vector<int>*>(descriptor.createInstance())};
    EXPECT_TRUE(created->empty());
}

TEST(SequenceDescriptor, ConcurrentFirstWalksResolveTheElementDescriptorOnce)
{
    std::atomic<int> resolutions{0};
    // The resolver counts its calls and sleeps 20 ms so the four threads overlap on the first
    // lookup; a count of 1 shows the element type is resolved once and then shared.
    AbstractStlContainerDescriptor<std::vector<int>> const descriptor(
        [&]() -> TypeDescriptor const&
        {
            ++resolutions;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            return ConcretePrimitiveTypeDescriptor<int>::getInstance();
        });
    std::vector<std::thread> threads;
    std::vector<TypeDescriptor const*> seen(4);

    // Each thread writes only its own slot of seen, which was sized to 4 before any thread
    // started, so the vector needs no lock.
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&, i] { seen[i] = &descriptor.getElementDescriptor(); });
    for (auto& thread : threads)
        thread.join();

    EXPECT_EQ(resolutions, 1);
    for (auto const* type : seen)
        EXPECT_EQ(type, &ConcretePrimitiveTypeDescriptor<int>::getInstance());
}

TEST(SequenceDescriptor, ShrinksWithoutVisitingWhenTheVisitorSkipsTheElements)
{
    StlContainerDescriptor<std::vector<int>> const descriptor;
    std::vector<int> sequence{7, 8};
    RecordingValueVisitor visitor;
    // Count 0 with skipped parts: the vector must shrink to empty even though no element is
    // visited.
    visitor.countToSet = 0;
    visitor.skipParts = true;

    descriptor.visit(visitor, &sequence);

    EXPECT_TRUE(sequence.empty());
    EXPECT_EQ(visitor.log, (Log{"enumeration 2", "end enumeration"}));
}

TEST(ProjectionDescriptor, DecodingWithoutAUsablePrimitiveLeavesTheZeroValueAndNotifiesNobody)
{
    // With no stored value, each type ends at its zero value: false, 0, 0.0 and the empty string.
    expectProjection<bool>(true, {}, false);
    expectProjection<int>(5, {}, 0);
    expectProjection<float>(0.5f, {}, 0.0f);
    expectProjection<juce::String>("text", {}, {});
}

TEST(ProjectionDescriptor, DecodingStoresTheReadPrimitiveWithoutNotifying)
{
    expectProjection<bool>(false, true, true);
    // The stored var is converted to T, so the double 0.25 arrives as 0.25f.
    expectProjection<int>(5, -3, -3);
    expectProjection<float>(0.5f, 0.25, 0.25f);
    expectProjection<juce::String>("text", "read", "read");
}

TEST(ProjectionDescriptor, SimpleModelsAreNamedAfterTheirPrimitive)
{
    EXPECT_EQ(SimpleStateModel<bool>::getStaticTypeDescriptor().getName(), "bool");
    EXPECT_EQ(SimpleStateModel<int>::getStaticTypeDescriptor().getName(), "int");
    EXPECT_EQ(SimpleStateModel<float>::getStaticTypeDescriptor().getName(), "float");
    EXPECT_EQ(SimpleStateModel<juce::String>::getStaticTypeDescriptor().getName(), "string");
    // An instance's descriptor must be the same static object, compared by address.
    EXPECT_EQ(&SimpleStateModel<int>().getTypeDescriptor(),
              &SimpleStateModel<int>::getStaticTypeDescriptor());
}

TEST(ProjectionDescriptor, CreatesAPlainModelHoldingZero)
{
    std::unique_ptr<SimpleStateModel<float>> created{static_cast<SimpleStateModel<float>*>(
        SimpleStateModel<float>::getStaticTypeDescriptor().createInstance())};

    EXPECT_EQ(created->getValue(), 0.0f);
    // A created model carries no id yet.
    EXPECT_EQ(created->getId(), StateModel::unnumbered);
}

TEST(ProjectionDescriptor, SkippedProjectionTouchesNothing)
{
    SimpleStateModel<int> model{5};
    RecordingValueVisitor visitor;
    visitor.decoding = true;
    visitor.skipParts = true;

    model.getTypeDescriptor().visit(visitor, &model);

    EXPECT_EQ(model.getValue(), 5);
    // With parts skipped, only the diverse begin and end are logged, named after the int
    // primitive, and the value 5 is untouched.
    EXPECT_EQ(visitor.log, (Log{"diverse int", "end diverse"}));
}

TEST(PointerDescriptor, WalksTheHeldObjectAsItsSubtype)
{
    StandardPointerTypeDescriptor<Node> const descriptor;
    // Aggregate initialisation sets weight to 4 in place of the default 2.
    Node node{4};
    Node* slot = &node;
    RecordingValueVisitor visitor;

    // The visitor gets the address of the slot, not of the node, and the descriptor reads the held
    // pointer from it.
    descriptor.visit(visitor, &slot);

    EXPECT_EQ(descriptor.getName(), "pointer");
    // A pointer descriptor makes no instance, so createInstance gives null.
    EXPECT_EQ(descriptor.createInstance(), nullptr);
    EXPECT_EQ(visitor.log, (Log{"pointer", "subtype Node", "class Node", "member weight", "primitive int 4",
                                "end Node", "end pointer"}));
}

TEST(PointerDescriptor, NullSlotFallsBackToTheDefaultSubtype)
{
    StandardPointerTypeDescriptor<Node> const descriptor;
    Node* slot = nullptr;
    RecordingValueVisitor values;
    RecordingTypeVisitor types;

    descriptor.visit(values, &slot);
    // A type walk has no object, so it names the default subtype, Node, without the null suffix.
    descriptor.visit(types);

    EXPECT_EQ(values.log, (Log{"pointer", "subtype Node null", "end pointer"}));
    EXPECT_EQ(types.log, (Log{"pointer", "subtype Node", "end pointer"}));
}

TEST(PointerDescriptor, SetStoresWithoutFreeingThePreviousObject)
{
    StandardPointerTypeDescriptor<Node> const descriptor;
    Node first, second;
    Node* slot = &first;

    // Both nodes live on the stack, so the test relies on set only overwriting the slot and never
    // deleting the old pointer.
    descriptor.set(&slot, &second);

    EXPECT_EQ(slot, &second);
    EXPECT_EQ(descriptor.get(&slot), &second);
}

TEST(SubtypeDescriptorDetector, PicksTheFirstMatchingFurtherSubtypeElseTheDefault)
{
    int claimed = 0, other = 0;
    std::vector<std::unique_ptr<SubtypeDescriptor>> further;
    further.push_back(std::make_unique<OneObjectSubtype>(&claimed));
    // Two subtypes claim the same object, so detect must return the first of them, index 0.
    further.push_back(std::make_unique<OneObjectSubtype>(&claimed));
    SubtypeDescriptorList const list(std::make_unique<ActualSubtypeDescriptor<Node, Node>>(
                                         TypeDescriptorBindingProvider<Node>::getTypeDescriptorBinding()),
                                     std::move(further), std::make_unique<SubtypeDescriptorDetector>());

    EXPECT_EQ(&list.detect(&claimed), list.getFurtherSubtypes()[0].get());
    EXPECT_EQ(&list.detect(&other), &list.getDefaultSubtype());
    // A null object matches neither further subtype and falls back to the default.
    EXPECT_EQ(&list.detect(nullptr), &list.getDefaultSubtype());
    // The list provided for Node also falls back to its default for an unclaimed object.
    EXPECT_EQ(&SubtypeDescriptorListProvider<Node>::getList().detect(&other),
              &SubtypeDescriptorListProvider<Node>::getList().getDefaultSubtype());
}

TEST(ActualSubtypeDescriptor, StateDescribedAsItsSimpleModelIsReachedButNotCreated)
{
    // A state type whose static descriptor is its base's, so the subtype reaches it through
    // SimpleStateModel<int>.
    struct NoteState : SimpleStateModel<int>
    {
        static TypeDescriptor const& getStaticTypeDescriptor()
        {
            return SimpleStateModel<int>::getStaticTypeDescriptor();
        }
    };
    ActualSubtypeDescriptor<NoteState, NoteState> const subtype(
        TypeDescriptorBindingProvider<NoteState>::getTypeDescriptorBinding());
    NoteState state;

    EXPECT_EQ(subtype.fromPointer(&state), static_cast<SimpleStateModel<int>*>(&state));
    // The descriptor creates a plain simple model rather than a NoteState, and toPointer is
    // expected to turn that into null.
    EXPECT_EQ(subtype.toPointer(subtype.getType().createInstance()), nullptr);
    EXPECT_TRUE(subtype.matches(&state));
    EXPECT_FALSE(subtype.matches(nullptr));
}

TEST(NullDescriptor, IsNeitherStoredNorHashed)
{
    // Both walks must log nothing, and isEmptyValue must be false even for a plain int.
    NullDescriptor const descriptor("WaveData");
    int value = 1;
    RecordingValueVisitor values;
    RecordingTypeVisitor types;

    descriptor.visit(values, &value);
    descriptor.visit(types);

    EXPECT_EQ(descriptor.getName(), "WaveData");
    EXPECT_EQ(descriptor.createInstance(), nullptr);
    EXPECT_FALSE(descriptor.isEmptyValue(&value));
    EXPECT_TRUE(values.log.empty());
    EXPECT_TRUE(types.log.empty());
}
} // namespace sequence_projection_pointer_test
