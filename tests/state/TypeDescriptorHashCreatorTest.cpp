/*
 * Checks TypeDescriptorHashCreator. createSignature writes a class as Name/version followed by its
 * stored members in parentheses, sorted by key, each written as key:type/version. It writes -
 * where no version is declared and leaves transient members out; createHash digests that text.
 * Trigger only supplies member pointers of several types, and the last test builds variants of one
 * layout to find which edits change the signature.
 */
#include "state/TypeDescriptorHashCreator.h"
#include "CodecSchema.h"

#include <gtest/gtest.h>

using namespace codec_schema;

namespace
{
struct Trigger
{
    static constexpr char const* currentVersion = "3";

    SimpleStateModel<bool> active;
    SimpleStateModel<bool> useSidechain;
    SimpleStateModel<float> hpCutoff;
    SimpleStateModel<float> lpCutoff;
    SimpleStateModel<float> threshold;
    SimpleStateModel<float> detail;
    SimpleStateModel<float> delay;
    SimpleStateModel<int> algorithm;
    SimpleStateModel<int> midiOutNote;
    SimpleStateModel<bool> setupIsVisible;
};

using TriggerBuilder = ClassDescriptorBuilder<Trigger, ComplexStateModelDescriptor<Trigger>>;

// markTransient applies to the member just added, so setupIsVisible is left out of the signature
// checked below.
std::unique_ptr<TypeDescriptor> buildTrigger()
{
    return TriggerBuilder("AudioTriggerState")
        .addMember("active", &Trigger::active)
        .addMember("useSidechain", &Trigger::useSidechain)
        .addMember("hpCutoff", &Trigger::hpCutoff)
        .addMember("lpCutoff", &Trigger::lpCutoff)
        .addMember("threshold", &Trigger::threshold)
        .addMember("detail", &Trigger::detail)
        .addMember("delay", &Trigger::delay)
        .addMember("algorithm", &Trigger::algorithm)
        .addMember("midiOutNote", &Trigger::midiOutNote)
        .addMember("setupIsVisible", &Trigger::setupIsVisible)
        .markTransient()
        .build();
}

juce::String signatureOf(std::unique_ptr<TypeDescriptor> const& type)
{
    return TypeDescriptorHashCreator::createSignature(*type);
}
} // namespace

TEST(TypeDescriptorHashCreator, SignsAClassByItsSortedStoredMembersAndDigestsTheSignature)
{
    auto const trigger = buildTrigger();
    // Three keys that differ in case sort as Alpha, alpha, beta, with uppercase before lowercase.
    auto const casing = TriggerBuilder("Casing")
                            .addMember("beta", &Trigger::active)
                            .addMember("alpha", &Trigger::active)
                            .addMember("Alpha", &Trigger::active)
                            .build();

    EXPECT_EQ(
        signatureOf(trigger),
        "AudioTriggerState/-(active:bool/-,algorithm:int/-,delay:float/-,detail:float/-,hpCutoff:float/-,"
        "lpCutoff:float/-,midiOutNote:int/-,threshold:float/-,useSidechain:bool/-)");
    EXPECT_EQ(TypeDescriptorHashCreator::createHash(*trigger), "cd4cb70f458426bc2b8984d1360f68ac");
    EXPECT_EQ(signatureOf(casing), "Casing/-(Alpha:bool/-,alpha:bool/-,beta:bool/-)");
    // A class with no stored members gets no parentheses at all.
    EXPECT_EQ(signatureOf(TriggerBuilder("Empty").build()), "Empty/-");
}

TEST(TypeDescriptorHashCreator, WritesSequencesPointersAndNestedClassesAndLeavesOutWhatIsNotStored)
{
    // Patch shows the nested forms. A pointer member is written as its pointee class with that
    // class's members, and a sequence as enumeration around its element class. Members that are
    // not stored, such as note and scratch, are absent.
    EXPECT_EQ(TypeDescriptorHashCreator::createSignature(Patch::getStaticTypeDescriptor()),
              "Patch/-(level:float/-,on:bool/-,part:Part/-(weight:int/-),"
              "points:enumeration/-(Point/-(curve:string/-,x:int/-,y:float/-)),title:string/-)");
}

TEST(TypeDescriptorHashCreator, ChangesExactlyWhenTheStoredLayoutOrTheNewestVersionChanges)
{
    using Step = std::function<void(TriggerBuilder&)>;
    // Builds a class named Layout from the steps in order, so a case can reorder, insert or
    // replace members.
    auto const signature = [](std::vector<Step> const& steps)
    {
        TriggerBuilder builder("Layout");
        for (auto const& step : steps)
            step(builder);
        return TypeDescriptorHashCreator::createSignature(*builder.build());
    };
    Step const active = [](auto& builder) { builder.addMember("active", &Trigger::active); };
    Step const delay = [](auto& builder) { builder.addMember("delay", &Trigger::delay); };
    Step const note = [](auto& builder) { builder.addMember("midiOutNote", &Trigger::midiOutNote); };
    struct LayoutCase
    {
        char const* name;
        std::vector<Step> steps;
        bool same;
    };
    std::vector<LayoutCase> const cases{
        {"members reordered", {note, active, delay}, true},
        {"transient member added",
         {active, [](auto& builder) { builder.addMember("hidden", &Trigger::detail).markTransient(); }, delay,
          note},
         true},
        {"key renamed",
         {active, delay, [](auto& builder) { builder.addMember("note", &Trigger::midiOutNote); }},
         false},
        {"stored type changed",
         {active, delay, [](auto& builder) { builder.addMember("midiOutNote", &Trigger::threshold); }},
         false},
        {"stored member added",
         {active, delay, note, [](auto& builder) { builder.addMember("x", &Trigger::detail); }},
         false},
        {"newest version declared",
         {active, delay, note,
          [](auto& builder)
          {
              // Declares a translator from version 2 to 3; the newest version then replaces the -
              // after the class name, as the last check shows.
              builder.translatorVt(
                  "2", [](ValueTreeAccessor&) {}, "3");
          }},
         false},
    };
    auto const original = signature({active, delay, note});

    EXPECT_EQ(original, "Layout/-(active:bool/-,delay:float/-,midiOutNote:int/-)");
    for (auto const& testCase : cases)
        EXPECT_EQ(signature(testCase.steps) == original, testCase.same) << testCase.name;
    EXPECT_EQ(signature(cases.back().steps), "Layout/3(active:bool/-,delay:float/-,midiOutNote:int/-)");
}
