/*
 * Checks how ValueTreeEncoder turns a described object into a juce::ValueTree. Each stored member
 * becomes a child node named after the value's type, with an "id" property first and then a typed
 * "value" property. Midi gives a flat descriptor and Rack nests it, while Patch and fill come from
 * the included helpers. The encode helper takes the object as a void pointer together with its
 * descriptor, so the two must match.
 */
#include "state/ValueTreeEncoder.h"
#include "CodecSchema.h"
#include "StoredForm.h"
#include "state/ValueTreeTranscoderSettings.h"

#include <gtest/gtest.h>

using namespace codec_schema;

namespace
{
// Two stored ints with defaults 1 and 0; the descriptor names the node "MidiState", not "Midi",
// and the expected XML depends on that name.
struct Midi
{
    SimpleStateModel<int> inChannel{1};
    SimpleStateModel<int> inDevice{0};

    static TypeDescriptor const& getStaticTypeDescriptor()
    {
        // The function-local static builds the descriptor once, and the returned reference stays
        // valid for as long as that static lives.
        static auto const descriptor =
            ClassDescriptorBuilder<Midi, ComplexStateModelDescriptor<Midi>>("MidiState")
                .addMember("inChannel", &Midi::inChannel)
                .addMember("inDevice", &Midi::inDevice)
                .build();
        return *descriptor;
    }
};

struct Rack
{
    Midi midi;

    static TypeDescriptor const& getStaticTypeDescriptor()
    {
        // Unlike Midi, Rack uses the builder's default descriptor kind and holds Midi as an
        // ordinary member.
        static auto const descriptor =
            ClassDescriptorBuilder<Rack>("Rack").addMember("midi", &Rack::midi).build();
        return *descriptor;
    }
};

juce::ValueTree encode(void* value, TypeDescriptor const& type)
{
    // Each call makes its own settings, so nothing carries over between encodes.
    ValueTreeTranscoderSettings settings;
    return ValueTreeEncoder(settings).setRootName(value, type);
}

} // namespace

TEST(ValueTreeEncoder, WritesOneTypedNodePerStoredValueWithIdBeforeValue)
{
    Midi midi;
    Rack rack;
    // Only the nested copy is changed to 3, so the flat tree must show the default 1 and the
    // nested tree must show 3, which proves the nested node reads rack.midi.
    rack.midi.inChannel.getModifier().setValue(3, StateUpdateContext{});

    auto const root = encode(&midi, Midi::getStaticTypeDescriptor());
    auto const nested = encode(&rack, Rack::getStaticTypeDescriptor());

    EXPECT_EQ(xmlOf(root),
              R"(<MidiState><int id="inChannel" value="1"/><int id="inDevice" value="0"/></MidiState>)");
    // The root holds no properties of its own; member ids live only on the children.
    EXPECT_EQ(root.getNumProperties(), 0);
    EXPECT_EQ(root.getChild(0).getPropertyName(0).toString(), "id");
    // The value is an int var, not its string form.
    EXPECT_TRUE(root.getChild(0).getProperty("value").isInt());
    // The nested node takes its id "midi" from the member name and its type "MidiState" from
    // Midi's descriptor.
    EXPECT_EQ(xmlOf(nested), R"(<Rack><MidiState id="midi"><int id="inChannel" value="3"/>)"
                             R"(<int id="inDevice" value="0"/></MidiState></Rack>)");
}

TEST(ValueTreeEncoder, StoresPrimitivesAsTypedVarsAndSkipsTransientAndNullMembers)
{
    Patch patch;
    fill(patch);

    auto const tree = encode(&patch, Patch::getStaticTypeDescriptor());

    // Members missing from this XML are the transient and null ones the test name says are
    // skipped; list elements inside "enumeration" carry no id.
    EXPECT_EQ(xmlOf(tree), R"(<Patch><bool id="on" value="1"/><float id="level" value="0.25"/>)"
                           R"(<string id="title" value="Lead"/><enumeration id="points">)"
                           R"(<Point><int id="x" value="0"/><float id="y" value="-1.0"/>)"
                           R"(<string id="curve" value="hard"/></Point>)"
                           R"(<Point><int id="x" value="4096"/><float id="y" value="0.75"/>)"
                           R"(<string id="curve" value="medium"/></Point>)"
                           R"(<Point><int id="x" value="8192"/><float id="y" value="1.0"/>)"
                           R"(<string id="curve" value="soft"/></Point></enumeration>)"
                           R"(<Part id="part"><int id="weight" value="9"/></Part></Patch>)");
    EXPECT_TRUE(tree.getChild(0).getProperty("value").isBool());
    // A float member is stored as a double var.
    EXPECT_TRUE(tree.getChild(1).getProperty("value").isDouble());
    EXPECT_TRUE(tree.getChild(2).getProperty("value").isString());
}

TEST(ValueTreeEncoder, EmptyPointerSlotBecomesAnEmptyNodeOfTheDefaultSubtype)
{
    Patch patch;

    // Patch is left unfilled here, so its "part" pointer slot is empty.
    auto const part = encode(&patch, Patch::getStaticTypeDescriptor()).getChildWithProperty("id", "part");

    // The empty slot still writes a node of the default subtype Part, marked empty="1" and with no
    // children.
    EXPECT_EQ(xmlOf(part), R"(<Part id="part" empty="1"/>)");
    EXPECT_TRUE(part.getProperty("empty").isBool());
    EXPECT_EQ(part.getNumChildren(), 0);
}
