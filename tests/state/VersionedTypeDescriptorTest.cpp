/*
 * Tests VersionedTypeDescriptor, which the builder returns once translatorVt steps are added. It
 * wraps the class descriptor and keeps named versions, each linked to the version its step
 * produces. decodeVersioned runs the steps from the stored "version" property up to the current
 * version, then decodes with the inner descriptor. buildDocumentDescriptor adds steps that log the
 * version they see and patch the tree, storedDocument writes a tree in version 1 form, and load
 * decodes into a fresh Document and collects the errors. Further tests cover stamping by the
 * encoder and the ValueTreeAccessor node helpers.
 */
#include "state/VersionedTypeDescriptor.h"
#include "state/ClassDescriptorBuilder.h"
#include "state/SimpleStateModel.h"
#include "state/ValueTreeAccessor.h"
#include "state/ValueTreeDecoder.h"
#include "state/ValueTreeEncoder.h"
#include "state/ValueTreeTranscoderSettings.h"

#include <gtest/gtest.h>

namespace versioned_type_descriptor_test
{
namespace
{
using Log = std::vector<juce::String>;

// Version 1 stored the gain as "volume"; version 2 renamed it; version 3 added the label.
struct Document
{
    // The current version; it appears first in the version list as "3>-".
    static constexpr char const* currentVersion = "3";

    SimpleStateModel<int> gain{1};
    SimpleStateModel<juce::String> label{"none"};
};

std::unique_ptr<TypeDescriptor> buildDocumentDescriptor(Log& log)
{
    return ClassDescriptorBuilder<Document, ComplexStateModelDescriptor<Document>>("Document")
        .addMember("gain", &Document::gain)
        .addMember("label", &Document::label)
        .translatorVt(
            "2",
            [&log](ValueTreeAccessor& accessor)
            {
                // The stored cases log "1 to 2 at 1" and then "2 to 3 at 2", so the version
                // property is updated to each step's product before the next step runs.
                log.push_back("2 to 3 at " + accessor.getTree()["version"].toString());
                // Adds the member that version 3 introduced, with "added" replacing Document's
                // default "none" on decode.
                accessor.getTree().appendChild(ValueTreeAccessor::accessMember("string", "label", "added"),
                                               nullptr);
            },
            "3")
        .translatorVt(
            "1",
            [&log](ValueTreeAccessor& accessor)
            {
                log.push_back("1 to 2 at " + accessor.getTree()["version"].toString());
                // Renames the version 1 member so the decoder finds it as "gain" and reads 7.
                accessor.getTree().getChildWithProperty("id", "volume").setProperty("id", "gain", nullptr);
            },
            "2")
        .build();
}

juce::ValueTree storedDocument(juce::var const& version)
{
    // Version 1 form: one int child "volume" holding 7 and no label.
    auto tree = ValueTreeAccessor::addMemberNode("Document", {},
                                                 {ValueTreeAccessor::accessMember("int", "volume", 7)});
    // A void version leaves the property out, which stands for a tree with no version.
    if (!version.isVoid())
        tree.setProperty("version", version, nullptr);
    return tree;
}

struct Loaded
{
    Document document;
    juce::StringArray errors;
};

std::unique_ptr<Loaded> load(juce::ValueTree const& tree, TypeDescriptor const& type)
{
    // Settings are local, so each load collects only its own errors, and these are returned with
    // the document.
    auto loaded = std::make_unique<Loaded>();
    ValueTreeTranscoderSettings settings;
    ValueTreeDecoder(settings).decodeVersioned(tree, type, &loaded->document);
    loaded->errors = settings.getErrors();
    return loaded;
}

// Lists the versions in stored order as "name>next", with "-" when a version has no next.
Log versionNames(VersionedTypeDescriptor const& type)
{
    Log names;
    for (auto const& version : type.getVersions())
        names.push_back(version->getName() + ">" +
                        (version->getNext() ? version->getNext()->getName() : "-"));
    return names;
}
} // namespace

TEST(VersionedTypeDescriptor, BuilderRegistersTheCurrentVersionFirstAndChainsEachStepToItsProduct)
{
    Log log;
    auto const descriptor = buildDocumentDescriptor(log);
    // A dynamic_cast to a reference throws std::bad_cast if the builder did not return a versioned
    // descriptor.
    auto const& versioned = dynamic_cast<VersionedTypeDescriptor const&>(*descriptor);

    EXPECT_EQ(versionNames(versioned), (Log{"3>-", "2>3", "1>2"}));
    // The wrapper is unnamed; the class name stays on the inner descriptor.
    EXPECT_TRUE(versioned.getName().isEmpty());
    EXPECT_EQ(versioned.getInnerDescriptor().getName(), "Document");
    EXPECT_EQ(versioned.findVersion("2"), versioned.getVersions()[1].get());
    EXPECT_EQ(versioned.findVersion("Legacy"), nullptr);
    // createInstance returns a raw pointer that the test takes over, and the new instance holds
    // Document's defaults.
    std::unique_ptr<Document> created{static_cast<Document*>(versioned.createInstance())};
    EXPECT_EQ(created->label.getValue(), "none");
}

TEST(VersionedTypeDescriptor, StepsIntoUndeclaredOrRepeatedVersionsKeepTheFirstRegistration)
{
    auto const descriptor = ClassDescriptorBuilder<Document>("Document")
                                .addMember("gain", &Document::gain)
                                .translatorVt(
                                    "2", [](ValueTreeAccessor&) {}, "3")
                                .translatorVt(
                                    "2", [](ValueTreeAccessor&) {}, "9")
                                .translatorVt(
                                    "1", [](ValueTreeAccessor&) {}, "2")
                                .build();
    auto const& versioned = dynamic_cast<VersionedTypeDescriptor const&>(*descriptor);

    // "9" is never declared, so the second "2" step has no next, and findVersion returns the first
    // registration of "2".
    EXPECT_EQ(versionNames(versioned), (Log{"3>-", "2>3", "2>-", "1>2"}));
    EXPECT_EQ(versioned.findVersion("2"), versioned.getVersions()[1].get());
}

TEST(VersionedTypeDescriptor, TranslatesStepByStepFromTheStoredVersionBeforeDecoding)
{
    struct TranslationCase
    {
        juce::var storedVersion;
        Log steps;
        int gain;
        juce::String label;
    };
    // Each case gives the stored version, the expected step log, and the gain and label after
    // decoding.
    std::vector<TranslationCase> const cases{
        {"1", {"1 to 2 at 1", "2 to 3 at 2"}, 7, "added"},
        {{}, {"1 to 2 at ", "2 to 3 at 2"}, 7, "added"}, // no version: the oldest
        {"2", {"2 to 3 at 2"}, 1, "added"},              // version 2 already says "gain"
    };

    for (auto const& testCase : cases)
    {
        SCOPED_TRACE(testCase.storedVersion.toString());
        Log log;
        // The descriptor is rebuilt per case so that its lambdas write into this case's log.
        auto const descriptor = buildDocumentDescriptor(log);
        auto tree = storedDocument(testCase.storedVersion);

        auto const loaded = load(tree, *descriptor);

        EXPECT_EQ(log, testCase.steps);
        EXPECT_EQ(tree["version"].toString(), "3"); // the caller's tree is translated in place
        EXPECT_EQ(loaded->document.gain.getValue(), testCase.gain);
        EXPECT_EQ(loaded->document.label.getValue(), testCase.label);
    }
}

TEST(VersionedTypeDescriptor, CurrentDocumentIsDecodedUntranslatedAndUnknownVersionsAreRefused)
{
    Log log;
    auto const descriptor = buildDocumentDescriptor(log);
    auto current = storedDocument("3");
    // The tree is already at "3" and holds gain 4; the listener counts property changes to show
    // that decoding does not touch a current tree.
    current.appendChild(ValueTreeAccessor::accessMember("int", "gain", 4), nullptr);
    int propertyChanges = 0;
    struct Counter final : juce::ValueTree::Listener
    {
        explicit Counter(int& changes) : count(changes) {}
        void valueTreePropertyChanged(juce::ValueTree&, juce::Identifier const&) override { ++count; }
        int& count;
    } counter(propertyChanges);
    current.addListener(&counter);

    auto const decoded = load(current, *descriptor);
    // 4.5 is a number that names no version, so decoding is refused and the document keeps its
    // defaults.
    auto const refused = load(storedDocument(4.5), *descriptor);

    EXPECT_TRUE(log.empty());
    EXPECT_EQ(propertyChanges, 0);
    EXPECT_EQ(decoded->document.gain.getValue(), 4);
    // No step ran, so the missing label is reported, while gain is still decoded.
    EXPECT_EQ(decoded->errors, juce::StringArray("Document expects field label"));
    EXPECT_EQ(refused->errors, juce::StringArray("Unknown version: 4.5"));
    EXPECT_EQ(refused->document.gain.getValue(), 1);
    current.removeListener(&counter);
}

TEST(VersionedTypeDescriptor, OnlyTheRootIsStampedAndANestedVersionedTypeIsDecodedAsItStands)
{
    struct Holder
    {
        Document inner;
    };
    Log log;
    auto const documentType = buildDocumentDescriptor(log);
    auto const holderType =
        ClassDescriptorBuilder<Holder>("Holder").addMember("inner", &Holder::inner, *documentType).build();
    Holder holder;
    holder.inner.gain.getModifier().setValue(5, StateUpdateContext{});
    ValueTreeTranscoderSettings settings;

    // Encoding the versioned type as root stamps "version" first, with value "3".
    auto const root = ValueTreeEncoder(settings).setRootName(&holder.inner, *documentType);
    auto nested = ValueTreeEncoder(settings).setRootName(&holder, *holderType);
    auto const nestedStamped = nested.getChild(0).hasProperty("version");
    // The nested node is stamped "1" afterwards; because it is decoded as it stands, no step runs
    // and gain 5 is read directly.
    nested.getChild(0).setProperty("version", "1", nullptr);
    Holder decoded;
    ValueTreeDecoder(settings).decodeVersioned(nested, *holderType, &decoded);

    EXPECT_EQ(root.getPropertyName(0).toString(), "version");
    EXPECT_EQ(root["version"].toString(), "3");
    EXPECT_FALSE(nested.hasProperty("version"));
    EXPECT_FALSE(nestedStamped);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(decoded.inner.gain.getValue(), 5);
    EXPECT_TRUE(settings.getErrors().isEmpty());
}

TEST(ValueTreeAccessor, NodeHelpersWriteTheStoredFormAndLeaveTheNodesUnattached)
{
    // accessMember writes "id" and then "value"; an empty id leaves "id" out.
    auto const primitive = ValueTreeAccessor::accessMember("float", "mix", 0.5);
    auto const element = ValueTreeAccessor::accessMember("int", {}, 3);
    // addMemberNode sets the type and id and appends the children in order, without giving the
    // result a parent.
    auto const composite = ValueTreeAccessor::addMemberNode("MidiState", "midi", {primitive, element});

    EXPECT_EQ(primitive.getPropertyName(0).toString(), "id");
    EXPECT_EQ(primitive.getPropertyName(1).toString(), "value");
    EXPECT_FALSE(element.hasProperty("id"));
    EXPECT_EQ(composite.getType().toString(), "MidiState");
    EXPECT_EQ(composite["id"].toString(), "midi");
    EXPECT_EQ(composite.getChild(0), primitive);
    EXPECT_EQ(composite.getChild(1), element);
    EXPECT_FALSE(composite.getParent().isValid());
}
} // namespace versioned_type_descriptor_test
