/*
 * Tests how the product's host parameters work, over a small state composite that stands in for
 * the document. DawParameterHandler publishes twelve parameters in a fixed order, with
 * placeholders in the gaps, on a processor whose listener records every value and gesture as text.
 * Host values go into a DawParameterUpdateFactory that the audio task queue owns; the test drains
 * that queue by hand, so nothing reaches the audio-side tree before `process()`. Editor changes on
 * the message-side tree go to the host inside gestures and start a hold that delays the host's
 * values for that parameter. The tests also cover the legacy index quantification, the hold timer,
 * loaded documents and the LV2 wrapper's extra announcements.
 */
#include "audio/DawParameter.h"
#include "AudioMathInstance.h"
#include "audio/DawParameterHandler.h"
#include "audio/DawParameterUpdateFactory.h"
#include "audio/ParameterQuantification.h"
#include "document/Defs.h"
#include "services/Preferences.h"
#include "services/SystemInformationService.h"
#include "shell/ProductIdentity.h"
#include "shell/ServiceProvider.h"
#include "shell/TaskQueue.h"
#include "state/BoolState.h"
#include "state/EnumState.h"
#include "state/FloatState.h"
#include "state/ModuleStateModelEnvironment.h"
#include "state/TestComposite.h"
#include "support/NullProcessor.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace
{
// Two instances serve as the audio-side and message-side trees; the handler matches their states
// by where they sit, not by address.
struct Settings final : TestComposite<Settings>
{
    static constexpr char const* typeName = "Settings";
    static void describe(Builder& builder)
    {
        builder.addMember("loopLength", &Settings::loopLength)
            .addMember("usedWave", &Settings::usedWave)
            .addMember("bandOn", &Settings::bandOn)
            .addMember("bandFrequency", &Settings::bandFrequency)
            .addMember("mix", &Settings::mix);
    }

    // Quarter is index 1 of the enum's 4 values, which gives parameter 1 its default of 1 / 3.
    EnumState<Defs::LfoLength> loopLength{Defs::LfoLength::Quarter};
    EnumState<Defs::WaveId> usedWave{Defs::WaveId::Wave1};
    BoolState bandOn{false};
    FloatState bandFrequency{0.5f};
    FloatState mix{1.0f};
};

// A processor that only holds parameters, and what its host is told.
class ParameterHost : public NullProcessor, private juce::AudioProcessorListener
{
public:
    // The processor listens to itself; the destructor removes the listener before the
    // NullProcessor base is destroyed.
    ParameterHost() { addListener(this); }
    ~ParameterHost() override { removeListener(this); }

    std::vector<std::string> told;

private:
    // Records each value as "index=value" to four decimals, for example "11=0.8000", so tests can
    // compare whole call sequences.
    void audioProcessorParameterChanged(juce::AudioProcessor*, int index, float value) override
    {
        told.push_back(std::to_string(index) + "=" + juce::String(value, 4).toStdString());
    }
    // Required override; a processor-wide change is not part of what the tests check.
    void audioProcessorChanged(juce::AudioProcessor*,
                               const juce::AudioProcessorListener::ChangeDetails&) override
    {
    }
    void audioProcessorParameterChangeGestureBegin(juce::AudioProcessor*, int index) override
    {
        told.push_back("begin " + std::to_string(index));
    }
    void audioProcessorParameterChangeGestureEnd(juce::AudioProcessor*, int index) override
    {
        told.push_back("end " + std::to_string(index));
    }
};

using Told = std::vector<std::string>;

// The product's twelve parameters over an audio-side and a message-side copy of the settings; the
// "audio" queue is drained by hand.
class HostParameters : public ::testing::Test
{
protected:
    HostParameters()
    {
        identity.parameterCount = 12;
        identity.parameterQuantification =
            &ParameterQuantification::Provider<ParameterQuantification::Legacy>::getInstance();
        // Each tree gets its own environment, and the two differ only in name.
        audioEnvironment.applyTo(audio);
        uiEnvironment.applyTo(ui);
        // The raw pointer is taken before ownership moves into the audio queue, so `updateFactory`
        // stays valid for as long as `audioQueue` lives.
        auto factory = std::make_unique<DawParameterUpdateFactory>(identity.parameterCount);
        updateFactory = factory.get();
        provider.registerExternalService(ServiceDomain::audio, DawParameterUpdateFactory::interfaceName(),
                                         updateFactory);
        audioQueue.addOwnedSource(std::move(factory));
        provider.addService(ServiceDomain::shared, std::make_unique<Preferences>(&provider, "test"));
        AudioMathInstance::addTransport(provider);
        provider.addService(ServiceDomain::shared, std::make_unique<SystemInformationService>(provider));
        // The handler is built after all the services it looks up are registered.
        handler = std::make_unique<DawParameterHandler>(provider, identity);
        provider.registerExternalService(ServiceDomain::message,
                                         StateModelTreeTargetProvider::interfaceName(),
                                         &uiEnvironment.getTargetProvider());
        // Indices follow the order of these calls: placeholder 0, Loop Length 1, placeholder 2,
        // Used Wave 3, placeholders 4 to 7, Band On 8, Band Frequency 9, placeholder 10, Mix 11.
        // `fillWithPlaceholders` pads the list up to `parameterCount`.
        handler->setProcessor(host);
        handler->addPlaceholder();
        handler->addParameter("Loop Length", audio.loopLength);
        handler->addPlaceholder();
        handler->addParameter("Used Wave", audio.usedWave);
        for (int i = 4; i < 8; ++i)
            handler->addPlaceholder();
        handler->addParameter("Band On", audio.bandOn);
        handler->addParameter("Band Frequency", audio.bandFrequency);
        handler->addPlaceholder();
        handler->addParameter("Mix", audio.mix);
        handler->fillWithPlaceholders();
    }

    juce::AudioProcessorParameter& parameter(int index) { return *host.getParameters()[index]; }
    // A reference `dynamic_cast` throws `std::bad_cast` if the parameter is not a DawParameter;
    // placeholders are DawParameters too, as index 0 shows.
    DawParameter& own(int index) { return dynamic_cast<DawParameter&>(parameter(index)); }

    // Members are destroyed in reverse order, so the handler goes before the host, the queue and
    // the provider it refers to.
    ProductIdentity identity;
    Settings audio, ui;
    ModuleStateModelEnvironment audioEnvironment{"audio"}, uiEnvironment{"ui"};
    ServiceProvider provider;
    TaskQueue audioQueue{100};
    DawParameterUpdateFactory* updateFactory = nullptr;
    ParameterHost host;
    std::unique_ptr<DawParameterHandler> handler;
};

// The context that marks a change as coming from the editor's tree; the tests use it to make the
// handler open gestures and start holds.
constexpr StateUpdateContext userChange{StateUpdateContext::userTree};
} // namespace

TEST(ParameterQuantification, IndicesLieOnTheAnnouncedStepsAndOldAutomationKeepsItsIndex)
{
    auto const& legacy = ParameterQuantification::Provider<ParameterQuantification::Legacy>::getInstance();
    struct Case
    {
        int numValues;
        float value;
        int index;
    };
    // Indices round half up, as in 0.3 of 4 giving 1 and 0.49 of 2 giving 0, and values outside
    // 0..1 clamp to the end steps.
    for (auto c :
         {Case{4, 0.3f, 1}, Case{4, 0.25f, 1}, Case{4, 0.0f, 0}, Case{4, 1.0f, 3}, Case{16, 1.0f, 15},
          Case{2, 0.5f, 1}, Case{2, 0.49f, 0}, Case{4, -3.0f, 0}, Case{4, 7.0f, 3}})
        EXPECT_EQ(legacy.toIndex(c.numValues, c.value), c.index) << c.numValues << " " << c.value;
    EXPECT_FLOAT_EQ(legacy.toNormalised(3, 4), 1.0f);
    EXPECT_FLOAT_EQ(legacy.toNormalised(2, 4), 2.0f / 3.0f);
    EXPECT_FLOAT_EQ(legacy.toNormalised(0, 16), 0.0f);
    EXPECT_FLOAT_EQ(legacy.toNormalised(1, 2), 1.0f);
    // With a single value there is no step to divide by, and the one index maps to 1.
    EXPECT_FLOAT_EQ(legacy.toNormalised(0, 1), 1.0f);
    // Each index must survive both on-step normalisation i / (n - 1) and the older i / n. For n =
    // 4 and i = 2 that is 0.667 and 0.5, and both read back as 2.
    for (int n : {2, 4, 16})
        for (int i = 0; i < n; ++i)
        {
            const float onStep = static_cast<float>(i) / static_cast<float>(n - 1);
            EXPECT_FLOAT_EQ(legacy.toNormalised(i, n), onStep) << i << " of " << n;
            EXPECT_EQ(legacy.toIndex(n, onStep), i) << i << " of " << n;
            EXPECT_EQ(legacy.toIndex(n, static_cast<float>(i) / static_cast<float>(n)), i)
                << "recorded as " << i << " / " << n;
        }
}

TEST(ParameterHold, EndsAfterItsDurationAlsoAcrossTheCounterWrap)
{
    // Starts include 0xffffffff - 600, where the 1200 ms hold ends only after the 32-bit counter
    // wraps.
    for (std::uint32_t start : {0u, 5000u, 0xffffffffu - 600u, 0x80000000u})
    {
        ParameterHold hold;
        EXPECT_TRUE(hold.isOver(start)) << start;
        hold.start(start);
        EXPECT_FALSE(hold.isOver(start)) << start;
        EXPECT_FALSE(hold.isOver(start - 20)) << "another thread's counter may lag " << start;
        EXPECT_FALSE(hold.isOver(start + 1199)) << start;
        EXPECT_TRUE(hold.isOver(start + 1200)) << start;
        // Once over, it stays over however far the counter runs.
        EXPECT_TRUE(hold.isOver(start + 0x80000000u)) << start;
        // `isOver` latches: once the hold is seen as over, a counter value that would fall inside
        // the duration still reads as over.
        EXPECT_TRUE(hold.isOver(start + 100)) << start;
    }
    ParameterHold ended;
    ended.start(10);
    ended.end();
    EXPECT_TRUE(ended.isOver(11));
}

TEST_F(HostParameters, TwelveInTheirFixedOrderWithTheDocumentsDefaults)
{
    ASSERT_EQ(host.getParameters().size(), 12);
    std::vector<juce::String> names;
    for (auto* p : host.getParameters())
        names.push_back(p->getName(100));
    // Placeholders share one name, are not automatable and default to 0.
    const auto reserved = juce::String("X (Reserved)");
    EXPECT_EQ(names,
              (std::vector<juce::String>{reserved, "Loop Length", reserved, "Used Wave", reserved, reserved,
                                         reserved, reserved, "Band On", "Band Frequency", reserved, "Mix"}));
    EXPECT_FALSE(parameter(0).isAutomatable());
    EXPECT_TRUE(parameter(1).isAutomatable());
    // The step count comes from the enum's value count: 4 loop lengths, 16 waves, 2 for a bool.
    // The continuous mix keeps JUCE's default step count.
    EXPECT_EQ(parameter(1).getNumSteps(), 4);
    EXPECT_TRUE(parameter(1).isDiscrete());
    EXPECT_EQ(parameter(3).getNumSteps(), 16);
    EXPECT_EQ(parameter(8).getNumSteps(), 2);
    EXPECT_FALSE(parameter(11).isDiscrete());
    EXPECT_EQ(parameter(11).getNumSteps(), juce::AudioProcessor::getDefaultNumParameterSteps());

    EXPECT_FLOAT_EQ(parameter(1).getDefaultValue(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(parameter(9).getDefaultValue(), 0.5f);
    EXPECT_FLOAT_EQ(parameter(11).getDefaultValue(), 1.0f);
    EXPECT_FLOAT_EQ(parameter(0).getDefaultValue(), 0.0f);

    EXPECT_EQ(own(11).getParameterID(), "param11");
    EXPECT_EQ(own(0).getParameterID(), "param00");
    // `getName` cuts the name to the given length, so 0 gives an empty string.
    EXPECT_EQ(parameter(11).getName(2), "Mi");
    EXPECT_EQ(parameter(11).getName(0), "");
    EXPECT_EQ(parameter(9).getText(0.25f, 1), "0.25");
    EXPECT_FLOAT_EQ(parameter(9).getValueForText(parameter(9).getText(0.37f, 10)), 0.37f);
    // Unparsable text gives 0, and text outside the range is clamped, as "4" gives 1.
    EXPECT_FLOAT_EQ(parameter(9).getValueForText("abc"), 0.0f);
    EXPECT_FLOAT_EQ(parameter(9).getValueForText("4"), 1.0f);

    EXPECT_EQ(handler->findParameterIndex(&audio.mix), 11);
    EXPECT_EQ(handler->findParameterIndex(&ui.mix), 11) << "both trees number their states alike";
    EXPECT_EQ(handler->findParameterIndex(nullptr), std::nullopt);
    Settings unnumbered;
    EXPECT_EQ(handler->findParameterIndex(&unnumbered.mix), std::nullopt);
}

TEST_F(HostParameters, HostValuesReachTheAudioSideAtTheNextDrainWithoutEcho)
{
    // 0.3 of 4 is index 1 and 1.0 of 16 is index 15. The queue is not drained yet, so only the mix
    // value shows that nothing has been applied.
    parameter(1).setValue(0.3f);
    parameter(3).setValue(1.0f);
    parameter(11).setValue(0.4f);
    EXPECT_EQ(audio.loopLength.getIndex(), 1) << "nothing before the drain";
    audioQueue.process();
    EXPECT_EQ(audio.loopLength.getIndex(), 1);
    EXPECT_EQ(audio.usedWave.getIndex(), 15);
    EXPECT_FLOAT_EQ(audio.mix.getValue(), 0.4f);

    parameter(1).setValue(0.0f);
    audioQueue.process();
    EXPECT_EQ(audio.loopLength.getIndex(), 0);

    // The message side receives host changes with reason 4 and sends nothing back.
    host.told.clear();
    // A change marked as coming from the host is not reported back to it.
    ui.loopLength.getModifier().setValue(Defs::LfoLength::Eighth,
                                         StateUpdateContext{StateUpdateContext::hostParameter});
    EXPECT_TRUE(host.told.empty());
}

TEST_F(HostParameters, ManyChangesBetweenDrainsMakeOnePendingEntryAndTheNewestWins)
{
    parameter(11).setValue(0.1f);
    parameter(11).setValue(0.2f);
    parameter(11).setValue(0.3f);
    parameter(11).setValue(0.3f);
    // Each differing value posts a task, but the factory keeps one pending entry per parameter, so
    // the drain applies only 0.3.
    EXPECT_EQ(audioQueue.getPendingCount(), 3) << "the same value twice posts nothing";
    std::vector<float> applied;
    StateModel::FunctionListener listener([&](StateUpdateContext const&)
                                          { applied.push_back(audio.mix.getValue()); });
    audio.mix.addListener(&listener);
    audioQueue.process();
    EXPECT_EQ(applied, std::vector<float>{0.3f});
    EXPECT_EQ(updateFactory->getPendingCount(), 0);

    // Placeholders keep what the host sets and change nothing.
    parameter(4).setValue(0.7f);
    audioQueue.process();
    EXPECT_FLOAT_EQ(parameter(4).getValue(), 0.7f);
}

// A faulty host may send anything: the document gets the nearer end of 0..1, NaN leaves the value as it was,
// and at the next correction the host is told, once, the value taken in place of the one it sent.
TEST_F(HostParameters, ValuesOutsideZeroToOneAreClampedNaNKeepsTheValueAndTheHostIsTold)
{
    struct Case
    {
        float sent;
        float taken;
        bool told;
    };
    const auto infinity = std::numeric_limits<float>::infinity();
    parameter(11).setValue(0.4f);
    for (const auto& c :
         {Case{std::numeric_limits<float>::quiet_NaN(), 0.4f, true}, Case{2.0f, 1.0f, true},
          Case{infinity, 1.0f, true}, Case{-1.0f, 0.0f, true}, Case{-infinity, 0.0f, true},
          Case{1.0e30f, 1.0f, true}, Case{1.0e-40f, 1.0e-40f, false}, Case{0.4f, 0.4f, false}})
    {
        // The queue is drained and the value checked on both sides. Correction is run twice to
        // show that the host is told at most once.
        parameter(11).setValue(c.sent);
        audioQueue.process();
        EXPECT_EQ(parameter(11).getValue(), c.taken) << c.sent;
        EXPECT_EQ(audio.mix.getValue(), c.taken) << c.sent;
        host.told.clear();
        handler->correctHostValues();
        handler->correctHostValues();
        EXPECT_EQ(host.told, c.told ? Told{"11=" + juce::String(c.taken, 4).toStdString()} : Told{})
            << c.sent;
    }
}

TEST_F(HostParameters, EditorChangesReachTheHostInGesturesAndHoldBackTheHost)
{
    // A step change made in the editor: one change wrapped in a gesture of its own.
    ui.loopLength.setIndex(3, userChange);
    ui.loopLength.setIndex(2, userChange);
    EXPECT_EQ(host.told, (Told{"begin 1", "1=1.0000", "end 1", "begin 1", "1=0.6667", "end 1"}));
    EXPECT_FLOAT_EQ(parameter(1).getValue(), 2.0f / 3.0f);
    EXPECT_EQ(audioQueue.getPendingCount(), 0) << "a value that came from the editor is not posted back";

    // A drag of the mix: one gesture, each value in between.
    host.told.clear();
    ui.mix.beginChangeGesture();
    ui.mix.setNormalisedValue(0.8f, userChange);
    ui.mix.setNormalisedValue(0.6f, userChange);
    ui.mix.endChangeGesture();
    EXPECT_EQ(host.told, (Told{"begin 11", "11=0.8000", "11=0.6000", "end 11"}));

    // The host's values for "Mix" wait for the hold; others pass.
    parameter(11).setValue(0.9f);
    parameter(9).setValue(0.1f);
    audioQueue.process();
    EXPECT_FLOAT_EQ(audio.bandFrequency.getValue(), 0.1f);
    // The drag set only the message-side tree, so the audio-side mix still holds its default of
    // 1.0 while the host's 0.9 waits out the hold.
    EXPECT_FLOAT_EQ(audio.mix.getValue(), 1.0f);
    EXPECT_EQ(updateFactory->getPendingCount(), 1);
    // A time 1300 ms ahead lies past the 1200 ms hold, so the pending mix value is applied.
    updateFactory->applyDueParameters(juce::Time::getApproximateMillisecondCounter() + 1300);
    EXPECT_FLOAT_EQ(audio.mix.getValue(), 0.9f) << "applied at the first drain after the hold";
}

TEST_F(HostParameters, ALoadedDocumentReachesTheHostWithoutGestureOrHold)
{
    // A forced change, as from a load, is told without a gesture and starts no hold.
    ui.bandOn.getModifier().setValue(true, StateUpdateContext{StateUpdateContext::forced});
    EXPECT_EQ(host.told, (Told{"8=1.0000"}));
    parameter(8).setValue(0.0f);
    audioQueue.process();
    EXPECT_FALSE(audio.bandOn.getValue()) << "no hold after a load";

    // A load also ends a running hold.
    ui.mix.setNormalisedValue(0.5f, userChange);
    ui.mix.getModifier().setValue(0.25f, StateUpdateContext{StateUpdateContext::forced});
    parameter(11).setValue(0.75f);
    audioQueue.process();
    EXPECT_FLOAT_EQ(audio.mix.getValue(), 0.75f);
}

TEST_F(HostParameters, TakeTheValuesOfALoadedTree)
{
    Settings loaded;
    ModuleStateModelEnvironment loadEnvironment{"Default"};
    loadEnvironment.applyTo(loaded);
    // Index 3 of 4 reports 1.0, index 2 of 16 reports 2 / 15, and the mix reports 0.3. Placeholder
    // 0 keeps the 0.6 the host set.
    loaded.loopLength.setIndex(3, StateUpdateContext{});
    loaded.usedWave.setIndex(2, StateUpdateContext{});
    loaded.mix.setNormalisedValue(0.3f, StateUpdateContext{});
    parameter(0).setValue(0.6f);
    handler->takeValuesFrom(loadEnvironment.getTargetProvider());
    EXPECT_FLOAT_EQ(parameter(1).getValue(), 1.0f);
    EXPECT_FLOAT_EQ(parameter(3).getValue(), 2.0f / 15.0f);
    EXPECT_FLOAT_EQ(parameter(11).getValue(), 0.3f);
    EXPECT_FLOAT_EQ(parameter(0).getValue(), 0.6f) << "placeholders keep their own";
    EXPECT_TRUE(host.told.empty());
}

namespace
{
// Processors built after it see JUCE's LV2 wrapper, until the fixture built on it is complete.
struct Lv2Wrapper
{
    // Listed as the first base class, it is built before HostParameters builds its `host` member,
    // so that processor gets the LV2 wrapper type.
    Lv2Wrapper() { juce::AudioProcessor::setTypeOfNextNewPlugin(juce::AudioProcessor::wrapperType_LV2); }
};

// The same parameters in a processor that JUCE's LV2 wrapper hosts.
class Lv2HostParameters : private Lv2Wrapper, public HostParameters
{
protected:
    Lv2HostParameters()
    {
        // Runs after HostParameters is complete, so processors built later see no wrapper type.
        juce::AudioProcessor::setTypeOfNextNewPlugin(juce::AudioProcessor::wrapperType_Undefined);
    }
};
} // namespace

TEST_F(Lv2HostParameters, AnnouncingTellsEveryValueWithoutAGesture)
{
    ASSERT_EQ(host.wrapperType, juce::AudioProcessor::wrapperType_LV2);
    parameter(4).setValue(0.7f);
    // Under LV2, announcing tells all twelve values, placeholders included, with no gesture.
    handler->announceValues();
    Told expected;
    for (int i = 0; i < 12; ++i)
        expected.push_back(std::to_string(i) + "=" + juce::String(parameter(i).getValue(), 4).toStdString());
    EXPECT_EQ(host.told, expected);
    EXPECT_EQ(host.told[4], "4=0.7000");
    // Only the host's own change to placeholder 4 was posted to the queue.
    EXPECT_EQ(audioQueue.getPendingCount(), 1) << "only the host's own change was posted";
}

TEST_F(Lv2HostParameters, AnEditThatLeavesTheValueAsItIsIsToldToo)
{
    parameter(11).setValue(0.7f);
    // The editor sets the value the host already holds, and LV2 is told it anyway, once and
    // without a gesture.
    ui.mix.setNormalisedValue(0.7f, userChange);
    EXPECT_EQ(host.told, (Told{"11=0.7000"}));
}

TEST_F(HostParameters, OtherWrappersAreNeverToldAnUnchangedValue)
{
    // Outside LV2, announcing tells nothing, and an edit to the value the host already holds stays
    // untold.
    handler->announceValues();
    parameter(11).setValue(0.7f);
    ui.mix.setNormalisedValue(0.7f, userChange);
    EXPECT_TRUE(host.told.empty());
}
