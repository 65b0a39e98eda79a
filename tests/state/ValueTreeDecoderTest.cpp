/*
 * Checks ValueTreeDecoder on trees from ValueTreeEncoder for the codec schema's Patch.
 * encodedPatch encodes a filled Patch. decode runs decodeVersioned into a Decoded whose patch
 * already holds one stale point and a preset Part, then returns it with the collected error texts.
 * Members are child nodes found by their id property; retype and retypedRoot change a node's type
 * by copying, and edited applies one change to a fresh encoding. Tests cover the round trip,
 * errors reported in walk order while decoding goes on, pointer slots, decoded hooks, enum arrays,
 * random corruption and every truncation of a stored tree.
 */
#include "state/ValueTreeDecoder.h"
#include "CodecSchema.h"
#include "document/Defs.h"
#include "state/AbstractStlContainerDescriptor.h"
#include "state/EnumArrayModel.h"
#include "state/FloatState.h"
#include "state/ValueTreeAccessor.h"
#include "state/ValueTreeEncoder.h"
#include "state/ValueTreeTranscoderSettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace codec_schema;

namespace
{
// Encodes a fresh filled patch on each call, so one case's edits never reach another.
juce::ValueTree encodedPatch()
{
    Patch patch;
    fill(patch);
    ValueTreeTranscoderSettings settings;
    return ValueTreeEncoder(settings).setRootName(&patch, Patch::getStaticTypeDescriptor());
}

// A patch holding values a decoding must overwrite, or keep where the tree has nothing for them.
struct Decoded
{
    Decoded()
    {
        patch.points = {{7, 7.0f, "stale"}};
        patch.part = original;
    }

    Patch patch;
    // Compared by address to see whether the slot was decoded in place.
    Part* original = new Part();
    juce::StringArray errors;
};

std::unique_ptr<Decoded> decode(juce::ValueTree const& tree,
                                TypeDescriptor const& type = Patch::getStaticTypeDescriptor())
{
    auto decoded = std::make_unique<Decoded>();
    ValueTreeTranscoderSettings settings;
    ValueTreeDecoder(settings).decodeVersioned(tree, type, &decoded->patch);
    // The decoder lets go of an object it takes out of a slot without deleting it.
    if (decoded->patch.part != decoded->original)
        delete decoded->original;
    decoded->errors = settings.getErrors();
    return decoded;
}

// Returns the first child whose id equals key, or an invalid tree when there is none.
juce::ValueTree memberNode(juce::ValueTree const& parent, juce::String const& key)
{
    return parent.getChildWithProperty("id", key);
}

// Value trees cannot change their type: the node is replaced by a copy of another type.
void retype(juce::ValueTree node, juce::Identifier const& type)
{
    juce::ValueTree replacement{type};
    replacement.copyPropertiesAndChildrenFrom(node, nullptr);
    auto parent = node.getParent();
    auto const index = parent.indexOf(node);
    parent.removeChild(index, nullptr);
    parent.addChild(replacement, index, nullptr);
}

// The root has no parent to be swapped in, so the encoded properties and children are copied under
// a new root type.
juce::ValueTree retypedRoot(juce::Identifier const& type)
{
    juce::ValueTree root{type};
    root.copyPropertiesAndChildrenFrom(encodedPatch(), nullptr);
    return root;
}

// One bad-input case: tree builds the input, errors lists the expected texts in order, and check
// inspects the patch.
struct DecoderCase
{
    char const* name;
    std::function<juce::ValueTree()> tree;
    std::vector<juce::String> errors;
    std::function<void(Patch const&)> check;
};

juce::ValueTree edited(std::function<void(juce::ValueTree&)> const& edit)
{
    auto tree = encodedPatch();
    edit(tree);
    return tree;
}
} // namespace

TEST(ValueTreeDecoder, RoundTripRestoresEveryStoredValueInPlace)
{
    auto const decoded = decode(encodedPatch());
    auto const& patch = decoded->patch;

    EXPECT_TRUE(decoded->errors.isEmpty()) << decoded->errors.joinIntoString("\n");
    EXPECT_TRUE(patch.on.getValue());
    EXPECT_EQ(patch.level.getValue(), 0.25f);
    EXPECT_EQ(patch.title.getValue(), "Lead");
    EXPECT_EQ(patch.note.getValue(), 60); // transient: not stored, not read
    ASSERT_EQ(patch.points.size(), 3u);
    EXPECT_EQ(patch.points[0].curve, "hard");
    EXPECT_EQ(patch.points[1].x, 4096);
    EXPECT_EQ(patch.points[2].y, 1.0f);
    EXPECT_EQ(patch.part, decoded->original); // an object in the slot is decoded in place
    EXPECT_EQ(patch.part->weight.getValue(), 9);
    // scratch is not part of the stored form, as the signature test shows, so decoding leaves it
    // at 0.
    EXPECT_EQ(patch.scratch, 0);
}

TEST(ValueTreeDecoder, CreatesTheObjectOfAnEmptySlotAndNotifiesNoListener)
{
    Patch patch;
    int changes = 0;
    // Counts notifications on level; the count staying at 0 shows that decoding notified no
    // listener.
    auto listener = StateModel::FunctionListener([&changes](StateUpdateContext const&) { ++changes; });
    patch.level.addListener(&listener);
    ValueTreeTranscoderSettings settings;

    ValueTreeDecoder(settings).decodeVersioned(encodedPatch(), Patch::getStaticTypeDescriptor(), &patch);

    // A plain Patch starts with an empty part slot, so the decoder has to make the Part itself.
    ASSERT_NE(patch.part, nullptr);
    EXPECT_EQ(patch.part->weight.getValue(), 9);
    EXPECT_EQ(patch.level.getValue(), 0.25f);
    EXPECT_EQ(changes, 0);
    patch.level.removeListener(&listener);
}

TEST(ValueTreeDecoder, ReportsEachBadNodeAndGoesOn)
{
    // Each case breaks one thing in an encoded patch. The decoder reports it and still decodes the
    // rest, so other members keep their stored values.
    std::vector<DecoderCase> const cases{
        {"float stored as int",
         [] { return edited([](auto& tree) { retype(memberNode(tree, "level"), "int"); }); },
         {"Element float expected, but found int"},
         [](Patch const& patch)
         {
             // A node of the wrong type gives 0.0, neither the stored 0.25 nor the default 0.5
             // that a bare root keeps.
             EXPECT_EQ(patch.level.getValue(), 0.0f);
             EXPECT_TRUE(patch.on.getValue());
             EXPECT_EQ(patch.title.getValue(), "Lead");
         }},
        {"member without node",
         [] { return edited([](auto& tree) { tree.removeChild(memberNode(tree, "on"), nullptr); }); },
         {"Patch expects field on"},
         [](Patch const& patch)
         {
             EXPECT_FALSE(patch.on.getValue());
             EXPECT_EQ(patch.level.getValue(), 0.25f);
         }},
        {"messages in walk order",
         []
         {
             // Expected texts follow the decoder's walk, not the order of the edits: the removed
             // on is reported before the retyped level.
             return edited(
                 [](auto& tree)
                 {
                     retype(memberNode(tree, "level"), "int");
                     tree.removeChild(memberNode(tree, "on"), nullptr);
                 });
         },
         {"Patch expects field on", "Element float expected, but found int"},
         [](Patch const& patch) { EXPECT_EQ(patch.title.getValue(), "Lead"); }},
        {"primitive without value",
         []
         { return edited([](auto& tree) { memberNode(tree, "level").removeProperty("value", nullptr); }); },
         {},
         [](Patch const& patch) { EXPECT_EQ(patch.level.getValue(), 0.0f); }},
        {"sequence of another type",
         [] { return edited([](auto& tree) { retype(memberNode(tree, "points"), "list"); }); },
         {"Element enumeration expected, but found list"},
         [](Patch const& patch) { EXPECT_TRUE(patch.points.empty()); }},
        {"element of another type",
         [] { return edited([](auto& tree) { retype(memberNode(tree, "points").getChild(1), "int"); }); },
         {"Element Point expected, but found int"},
         [](Patch const& patch)
         {
             ASSERT_EQ(patch.points.size(), 3u);
             // The bad element stays in place and decodes to defaults, so x is 0 while its
             // neighbours keep theirs, 8192 for the third.
             EXPECT_EQ(patch.points[1].x, 0);
             EXPECT_EQ(patch.points[2].x, 8192);
         }},
        {"element without a member",
         []
         {
             return edited(
                 [](auto& tree)
                 {
                     auto point = memberNode(tree, "points").getChild(0);
                     point.removeChild(memberNode(point, "y"), nullptr);
                 });
         },
         {"Point expects field y"},
         [](Patch const& patch)
         {
             // The first element is decoded over the stale {7, 7.0, stale}: x gets the stored 0,
             // while y, missing from the node, keeps the stale 7.0.
             EXPECT_EQ(patch.points[0].x, 0);
             EXPECT_EQ(patch.points[0].y, 7.0f);
         }},
        {"pointer to an unknown subtype",
         [] { return edited([](auto& tree) { retype(memberNode(tree, "part"), "Gadget"); }); },
         {"Found unexpected element: Gadget"},
         [](Patch const& patch) { EXPECT_EQ(patch.part, nullptr); }},
        {"empty pointer node",
         []
         {
             return edited(
                 [](auto& tree)
                 {
                     auto part = memberNode(tree, "part");
                     part.removeAllChildren(nullptr);
                     // A pointer node marked empty stands for a null slot and reports nothing.
                     part.setProperty("empty", true, nullptr);
                 });
         },
         {},
         [](Patch const& patch) { EXPECT_EQ(patch.part, nullptr); }},
        {"root of another type",
         [] { return retypedRoot("Other"); },
         {"Element Patch expected, but found Other"},
         [](Patch const& patch)
         {
             // With the root rejected, nothing is decoded: on stays false and the stale point
             // survives.
             EXPECT_FALSE(patch.on.getValue());
             EXPECT_EQ(patch.points[0].curve, "stale");
         }},
        {"no root",
         [] { return juce::ValueTree(); },
         {"Missing element: Patch"},
         [](Patch const& patch) { EXPECT_EQ(patch.points.size(), 1u); }},
        {"bare root",
         [] { return juce::ValueTree("Patch"); },
         {},
         [](Patch const& patch)
         {
             // A root without children reports nothing and changes nothing: level keeps its
             // default 0.5 and the stale point stays, unlike the case of a single missing member.
             EXPECT_EQ(patch.level.getValue(), 0.5f);
             EXPECT_EQ(patch.points.size(), 1u);
         }},
    };

    for (auto const& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        auto const decoded = decode(testCase.tree());
        // Compared as vectors, so both the count and the order of the texts are checked.
        EXPECT_EQ(std::vector<juce::String>(decoded->errors.begin(), decoded->errors.end()), testCase.errors);
        testCase.check(decoded->patch);
    }
}

TEST(ValueTreeDecoder, FindsMembersByIdWhateverTheirOrderAndIgnoresWhatItDoesNotKnow)
{
    auto tree = encodedPatch();
    // Moving each child to the front in turn reverses the order: a, b, c becomes c, b, a.
    for (int i = 0; i < tree.getNumChildren(); ++i)
        tree.moveChild(i, 0, nullptr);
    // A second title node with another value: the first one found wins, so title stays Lead.
    auto duplicate = memberNode(tree, "title").createCopy();
    duplicate.setProperty("value", "Second", nullptr);
    tree.appendChild(duplicate, nullptr);
    // An unknown member and an unknown property are ignored without errors.
    tree.appendChild(ValueTreeAccessor::accessMember("int", "bogus", 3), nullptr);
    memberNode(tree, "level").setProperty("extra", "x", nullptr);

    auto const decoded = decode(tree);

    EXPECT_TRUE(decoded->errors.isEmpty()) << decoded->errors.joinIntoString("\n");
    EXPECT_EQ(decoded->patch.title.getValue(), "Lead");
    EXPECT_EQ(decoded->patch.level.getValue(), 0.25f);
}

TEST(ValueTreeDecoder, PointerWithoutNodeReportsItsDefaultSubtypeAndEmptiesTheSlot)
{
    // The slot points at a stack Part. An invalid tree empties the slot and names Part, the
    // default subtype, in the error.
    static StandardPointerTypeDescriptor<Part> const slotType;
    Part part;
    Part* slot = &part;
    ValueTreeTranscoderSettings settings;

    ValueTreeDecoder(settings).decodeVersioned({}, slotType, &slot);

    EXPECT_EQ(slot, nullptr);
    EXPECT_EQ(settings.getErrors(), juce::StringArray("Missing element: Part"));
}

TEST(ValueTreeDecoder, RunsTheDecodedHooksOfClassesAndSequences)
{
    // Container descriptor that counts finishDecoding calls; the counter is mutable because the
    // hook is const.
    struct CountingPoints final : AbstractStlContainerDescriptor<std::vector<Point>>
    {
        CountingPoints() : AbstractStlContainerDescriptor(Point::getStaticTypeDescriptor()) {}
        void finishDecoding(void*) const override { ++calls; }
        mutable int calls = 0;
    };
    // Class descriptor that counts valueDecoded calls, built through the builder so that points is
    // its only member.
    struct CountingRecord final : ClassDescriptor<Patch>
    {
        void valueDecoded(void*) const override { ++calls; }
        mutable int calls = 0;
    };
    CountingPoints const pointsType;
    auto const descriptor = ClassDescriptorBuilder<Patch, CountingRecord>("Patch")
                                .addMember("points", &Patch::points, pointsType)
                                .build();
    Patch patch;
    ValueTreeTranscoderSettings settings;

    ValueTreeDecoder(settings).decodeVersioned(encodedPatch(), *descriptor, &patch);

    EXPECT_EQ(patch.points.size(), 3u);
    // Each hook runs once for one decoded Patch holding one sequence.
    EXPECT_EQ(pointsType.calls, 1);
    EXPECT_EQ(dynamic_cast<CountingRecord const&>(*descriptor).calls, 1);
}

TEST(ValueTreeDecoder, ArrayModelsKeepOneElementPerValueWhateverTheDocumentHolds)
{
    using Phases = EnumArrayModel<FloatState, Defs::WaveId>;
    struct ArrayCase
    {
        char const* name;
        std::function<void(juce::ValueTree&)> edit;
        float fourth;
        std::vector<juce::String> errors;
    };
    // Element 3 holds 0.5 in the stored array. Each case edits a copy and checks that every
    // element exists after decoding and what element 3 reads. Removing the first child or marking
    // element 3 empty gives 0.0 without an error, surplus children are ignored, and only a retyped
    // element is reported.
    std::vector<ArrayCase> const cases{
        {"as stored", [](juce::ValueTree&) {}, 0.5f, {}},
        {"elements missing", [](juce::ValueTree& array) { array.removeChild(0, nullptr); }, 0.0f, {}},
        {"surplus elements",
         [](juce::ValueTree& array)
         {
             for (int i = 0; i < 3; ++i)
                 array.appendChild(ValueTreeAccessor::accessMember("float", {}, 1.0), nullptr);
         },
         0.5f,
         {}},
        {"element emptied",
         [](juce::ValueTree& array) { array.getChild(3).setProperty("empty", true, nullptr); },
         0.0f,
         {}},
        {"element retyped",
         [](juce::ValueTree& array) { retype(array.getChild(3), "int"); },
         0.0f,
         {"Found unexpected element: int"}},
    };
    Phases stored;
    stored.getElement(3)->getModifier().setValue(0.5f, StateUpdateContext{});
    ValueTreeTranscoderSettings encoding;
    // Encoded once; each case edits its own copy, so cases do not see each other's edits.
    auto const tree = ValueTreeEncoder(encoding).setRootName(&stored, Phases::getStaticTypeDescriptor());

    for (auto const& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        auto edited = tree.createCopy();
        testCase.edit(edited);
        Phases decoded;
        ValueTreeTranscoderSettings settings;

        ValueTreeDecoder(settings).decodeVersioned(edited, Phases::getStaticTypeDescriptor(), &decoded);

        for (int i = 0; i < Phases::numElements; ++i)
            ASSERT_NE(decoded.getElement(i), nullptr) << i;
        EXPECT_EQ(decoded.getElement(3)->getValue(), testCase.fourth);
        EXPECT_EQ(std::vector<juce::String>(settings.getErrors().begin(), settings.getErrors().end()),
                  testCase.errors);
    }
}

TEST(ValueTreeDecoder, SurvivesRandomlyCorruptedTrees)
{
    // A fixed seed makes every run corrupt the trees the same way, so a failure can be replayed.
    juce::Random random(20240611);
    // Types and keys come from the schema plus names it does not know, such as Gadget, so retyped
    // and added nodes can be both valid and foreign.
    juce::StringArray const types{"Patch", "Point",  "Part",        "int",     "float",
                                  "bool",  "string", "enumeration", "pointer", "Gadget"};
    juce::StringArray const keys{"on",   "level",  "title", "note", "points",
                                 "part", "weight", "x",     "y",    "curve"};
    // Values of every juce::var kind the decoder might meet: ints, NaN, huge doubles, long
    // strings, arrays, objects, binary data and void.
    auto const randomVar = [&random]() -> juce::var
    {
        switch (random.nextInt(8))
        {
        case 0:
            return random.nextInt();
        case 1:
            return std::numeric_limits<double>::quiet_NaN();
        case 2:
            return 1.0e300 * (random.nextBool() ? 1 : -1);
        case 3:
            return juce::String::repeatedString("x", random.nextInt(100));
        case 4:
            return juce::Array<juce::var>{1, "a"};
        case 5:
            return juce::var(new juce::DynamicObject());
        case 6:
            return juce::var(juce::MemoryBlock(16, true));
        default:
            return {};
        }
    };

    for (int round = 0; round < 3000; ++round)
    {
        auto tree = encodedPatch();
        // One to five edits per round, since nextInt with a range excludes its upper end.
        for (int edit = random.nextInt({1, 6}); --edit >= 0;)
        {
            // Nodes are collected afresh for each edit, because the previous edit may have changed
            // the tree.
            std::vector<juce::ValueTree> nodes;
            std::function<void(juce::ValueTree const&)> collect = [&](juce::ValueTree const& node)
            {
                nodes.push_back(node);
                for (auto const& child : node)
                    collect(child);
            };
            collect(tree);
            auto node = nodes[static_cast<size_t>(random.nextInt(static_cast<int>(nodes.size())))];
            auto const type = types[random.nextInt(types.size())];
            switch (random.nextInt(7))
            {
            case 0:
                node.setProperty("value", randomVar(), nullptr);
                break;
            case 1:
                node.setProperty("id", keys[random.nextInt(keys.size())], nullptr);
                break;
            case 2:
                node.setProperty("empty", randomVar(), nullptr);
                break;
            case 3:
                node.removeAllProperties(nullptr);
                break;
            case 4:
                node.removeChild(random.nextInt(node.getNumChildren() + 1), nullptr);
                break;
            case 5:
                node.appendChild(
                    ValueTreeAccessor::addMemberNode(type, keys[random.nextInt(keys.size())], {}), nullptr);
                break;
            default:
                // The root has no parent, so it is replaced through retypedRoot instead of retype.
                if (node != tree)
                    retype(node, type);
                else
                    tree = retypedRoot(type);
            }
        }

        // Decoding must finish for any of these trees; only the bound on points is checked.
        auto const decoded = decode(tree);
        // Never more elements than nodes: three stored, at most five added.
        EXPECT_LE(decoded->patch.points.size(), 8u);
    }
}

TEST(ValueTreeDecoder, SurvivesEveryTruncationOfAStoredTree)
{
    juce::MemoryOutputStream stored;
    // Binary form of the encoded patch; each prefix, from empty to whole, is read back and
    // decoded.
    encodedPatch().writeToStream(stored);

    // A cut stream may yield an invalid or partial tree; the test checks only that decoding each
    // one finishes.
    for (size_t length = 0; length <= stored.getDataSize(); ++length)
        decode(juce::ValueTree::readFromData(stored.getData(), length));
}
