/*
 * Checks what ClassDescriptorBuilder produces for a plain struct and for a struct of
 * SimpleStateModel members: member order, indexes, flags and lookup, default instances, and the
 * value and type walks that RecordingValueVisitor and RecordingTypeVisitor record as strings.
 * buildRecordDescriptor marks one member transient and adds "count" twice, so tests can see how
 * flags attach and how a repeated name is resolved. settingsDescriptor and stepsDescriptor are
 * function-local statics, built once and shared by every test.
 */
#include "RecordingTypeVisitor.h"
#include "RecordingValueVisitor.h"
#include "state/ClassDescriptorBuilder.h"
#include "state/NoDirtyFlag.h"
#include "state/SimpleStateModel.h"
#include "state/StlContainerDescriptor.h"

#include <gtest/gtest.h>

namespace
{
using Log = std::vector<std::string>;

struct Record
{
    // These defaults appear in the walk logs, for example count as "primitive int 3".
    int count = 3;
    float level = 0.5f;
    juce::String label{"a"};
    bool on = true;
    std::vector<int> steps{7, 8};
};

TypeDescriptor const& stepsDescriptor()
{
    // One shared descriptor for the vector of ints, passed to addMember by hand for the container
    // member.
    static StlContainerDescriptor<std::vector<int>> const descriptor;
    return descriptor;
}

std::unique_ptr<TypeDescriptor> buildRecordDescriptor(juce::String name = "Record")
{
    // markTransient flags the member added just before it, here level, as the tests below confirm.
    // The second "count" maps Record::count again, at index 5.
    return ClassDescriptorBuilder<Record>(std::move(name))
        .addMember("count", &Record::count)
        .addMember("level", &Record::level)
        .markTransient()
        .addMember("label", &Record::label)
        .addMember("on", &Record::on)
        .addMember("steps", &Record::steps, stepsDescriptor())
        .addMember("count", &Record::count)
        .build();
}

struct Settings
{
    SimpleStateModel<bool> active{true};
    SimpleStateModel<float> level{0.25f};
    SimpleStateModel<int> note{60};
};

ComplexStateModelDescriptor<Settings> const& settingsDescriptor()
{
    static auto const descriptor =
        ClassDescriptorBuilder<Settings, ComplexStateModelDescriptor<Settings>>("Settings")
            .addMember("active", &Settings::active)
            .addMember("level", &Settings::level)
            .addMember("note", &Settings::note)
            .build();
    // build returns a TypeDescriptor. The cast recovers the ComplexStateModelDescriptor chosen as
    // the builder's second template argument, so getMemberProviders can be called.
    return dynamic_cast<ComplexStateModelDescriptor<Settings> const&>(*descriptor);
}
} // namespace

TEST(ClassDescriptor, MembersKeepTheBuildersOrderFlagsAndIndexes)
{
    auto const descriptor = buildRecordDescriptor();
    auto const& record = dynamic_cast<ComplexTypeDescriptor const&>(*descriptor);

    std::vector<juce::String> names;
    for (auto* member : record.getMembers())
    {
        names.push_back(member->getName());
        // Each index equals the member's position in getMembers, counting from 0.
        EXPECT_EQ(member->getIndex(), static_cast<int>(names.size()) - 1);
        EXPECT_EQ(&member->getOwner(), &record);
        // Only "level" carries TransientFlag, since only it was followed by markTransient.
        EXPECT_EQ(member->hasFlag(TransientFlag::get()), member->getName() == "level") << member->getName();
        EXPECT_FALSE(member->hasFlag(NoDirtyFlag::get()));
    }
    EXPECT_EQ(names, (std::vector<juce::String>{"count", "level", "label", "on", "steps", "count"}));
    EXPECT_EQ(record.getName(), "Record");
    // A juce::String member given no descriptor gets the shared primitive string descriptor.
    EXPECT_EQ(&record.getMembers()[2]->getType(),
              &ConcretePrimitiveTypeDescriptor<juce::String>::getInstance());
}

TEST(ClassDescriptor, FindMemberAnswersTheLaterOfTwoEqualKeysAndNullForUnknownOnes)
{
    auto const descriptor = buildRecordDescriptor();
    auto const& record = dynamic_cast<ComplexTypeDescriptor const&>(*descriptor);

    // With two members named "count", lookup gives the later one, index 5, not index 0.
    EXPECT_EQ(record.findMember("count")->getIndex(), 5);
    EXPECT_EQ(record.findMember("label")->getIndex(), 2);
    EXPECT_EQ(record.findMember("missing"), nullptr);
}

TEST(ClassDescriptor, BuildWithoutTypeNameLeavesTheNameEmpty)
{
    // {} passes an empty juce::String as the type name.
    EXPECT_TRUE(buildRecordDescriptor({})->getName().isEmpty());
}

TEST(ClassDescriptor, CreatesDefaultInstancesAndAnswersNoFlagsNoEmptyValuesAndNoSubtypes)
{
    auto const descriptor = buildRecordDescriptor();
    // createInstance returns an untyped pointer to a new default Record, which the caller casts
    // and owns.
    std::unique_ptr<Record> created{static_cast<Record*>(descriptor->createInstance())};
    std::unique_ptr<bool> flag{
        static_cast<bool*>(ConcretePrimitiveTypeDescriptor<bool>::getInstance().createInstance())};

    EXPECT_EQ(created->count, 3);
    // The primitive bool descriptor creates a value of false.
    EXPECT_FALSE(*flag);
    EXPECT_FALSE(descriptor->isEmptyValue(created.get()));
    // A null pointer gives false rather than failing.
    EXPECT_FALSE(descriptor->isEmptyValue(nullptr));
    EXPECT_EQ(descriptor->getSubtypeDescriptor(created.get()), nullptr);
    EXPECT_EQ(descriptor->getSubtypeDescriptor(nullptr), nullptr);
    for (auto const* type : std::initializer_list<TypeDescriptor const*>{descriptor.get(), &stepsDescriptor(),
                                                                         &settingsDescriptor()})
    {
        EXPECT_FALSE(type->hasFlag(TransientFlag::get()));
        EXPECT_FALSE(type->hasFlag(NoDirtyFlag::get()));
    }
}

TEST(ClassDescriptor, ValueWalkVisitsEveryMemberInOrder)
{
    auto const descriptor = buildRecordDescriptor();
    Record record;
    RecordingValueVisitor visitor;

    descriptor->visit(visitor, &record);

    // Each member is announced before its value. The vector is announced with its size, 2, then
    // each element by index, and the bool prints as "t".
    EXPECT_EQ(visitor.log,
              (Log{"class Record", "member count", "primitive int 3", "member level", "primitive float 0.5",
                   "member label", "primitive string a", "member on", "primitive bool t", "member steps",
                   "enumeration 2", "element 0", "primitive int 7", "element 1", "primitive int 8",
                   "end enumeration", "member count", "primitive int 3", "end Record"}));
}

TEST(ClassDescriptor, SkippedClassStillEnds)
{
    auto const descriptor = buildRecordDescriptor();
    Record record;
    RecordingValueVisitor visitor;
    // With skipParts set the visitor declines the members, yet the walk still reports the end of
    // the class.
    visitor.skipParts = true;

    descriptor->visit(visitor, &record);

    EXPECT_EQ(visitor.log, (Log{"class Record", "end Record"}));
}

TEST(ClassDescriptor, TypeWalkVisitsMembersAndElementType)
{
    RecordingTypeVisitor visitor;

    buildRecordDescriptor()->visit(visitor);

    // The type walk lists member types without values, and enters the element type of steps once,
    // as there are no elements to count.
    EXPECT_EQ(visitor.log, (Log{"class Record", "member count", "primitive int", "member level",
                                "primitive float", "member label", "primitive string", "member on",
                                "primitive bool", "member steps", "enumeration", "primitive int",
                                "end enumeration", "member count", "primitive int", "end Record"}));
}

TEST(ComplexStateModelDescriptor, MemberProvidersReachTheMemberModelsInOrder)
{
    Settings settings;
    auto const providers = settingsDescriptor().getMemberProviders();

    ASSERT_EQ(providers.size(), 3u);
    EXPECT_EQ(&providers[0]->getModel(&settings), &settings.active);
    // getModel also accepts a const untyped pointer.
    EXPECT_EQ(&providers[2]->getModel(static_cast<void const*>(&settings)), &settings.note);
    EXPECT_EQ(&providers[1]->getMember(), settingsDescriptor().getMembers()[1]);
}

TEST(ComplexStateModelDescriptor, SimpleModelMembersAreWalkedAsTheirPrimitives)
{
    Settings settings;
    RecordingValueVisitor values;
    RecordingTypeVisitor types;

    settingsDescriptor().visit(values, &settings);
    settingsDescriptor().visit(types);

    // Each SimpleStateModel member is wrapped as "diverse", with its primitive value inside.
    EXPECT_EQ(values.log,
              (Log{"class Settings", "member active", "diverse bool", "primitive bool t", "end diverse",
                   "member level", "diverse float", "primitive float 0.25", "end diverse", "member note",
                   "diverse int", "primitive int 60", "end diverse", "end Settings"}));
    EXPECT_EQ(types.log,
              (Log{"class Settings", "member active", "diverse bool", "primitive bool", "end diverse",
                   "member level", "diverse float", "primitive float", "end diverse", "member note",
                   "diverse int", "primitive int", "end diverse", "end Settings"}));
}

TEST(ClassDescriptor, AccessorMemberWritesBackOnlyWhenDecoding)
{
    struct Gauge
    {
        int get() const { return reading; }
        void set(int value)
        {
            reading = value;
            ++writes;
        }

        int reading = 4;
        int writes = 0;
    };
    // accessor takes the member type, a getter and a setter lambda, since Gauge exposes reading
    // only through get and set.
    auto const descriptor = ClassDescriptorBuilder<Gauge>("Gauge")
                                .accessor<int>("reading", ConcretePrimitiveTypeDescriptor<int>::getInstance(),
                                               &Gauge::get, [](Gauge& gauge, int value) { gauge.set(value); })
                                .build();
    auto const& member = *dynamic_cast<ComplexTypeDescriptor const&>(*descriptor).getMembers()[0];
    Gauge gauge;
    RecordingValueVisitor visitor;

    descriptor->visit(visitor, &gauge);
    // An encoding walk only reads, through get.
    EXPECT_EQ(gauge.writes, 0);

    // With decoding set, the visitor stores storedValue, which reaches Gauge through set exactly
    // once.
    visitor.decoding = true;
    visitor.storedValue = 9;
    descriptor->visit(visitor, &gauge);
    EXPECT_EQ(gauge.reading, 9);
    EXPECT_EQ(gauge.writes, 1);

    // acquireValue gives a pointer to an int holding the current reading, which is handed back
    // with releaseValue.
    auto* copy = member.acquireValue(&gauge);
    EXPECT_EQ(*static_cast<int*>(copy), 9);
    member.releaseValue(copy);
}
