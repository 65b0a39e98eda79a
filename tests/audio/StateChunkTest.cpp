#include "ProductInstance.h"
#include "audio/WaveSet.h"
#include "document/ZlibInflater.h"
#include "services/StateDocumentLimits.h"
#include "shell/CollectingEventFactory.h"
#include "state/WaveStateModel.h"
#include "ui/support/PostedMessages.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <iostream>
#include <thread>

namespace
{
using Defs::WaveId;

std::vector<WavePoint> const editedWave{{0, -0.5f, 3}, {4000, 0.25f, 2}, {8192, 1.0f, 1}};

void edit(PluginState& document)
{
    StateUpdateContext const user;
    document.mix.setNormalisedValue(0.3f, user);
    document.loopLength.setIndex(2, user);
    document.usedWave.setIndex(5, user);
    document.bandOn.getModifier().setValue(true, user);
    document.metaData.programName.getModifier().setValue("Verse", user);
    WaveStateModel::Data::createFrom(document.waves[WaveId::Wave6], editedWave, user);
}

void expectEdited(PluginState const& document)
{
    EXPECT_FLOAT_EQ(document.mix.getValue(), 0.3f);
    EXPECT_EQ(document.loopLength.getIndex(), 2);
    EXPECT_EQ(document.usedWave.getIndex(), 5);
    EXPECT_TRUE(document.bandOn.getValue());
    EXPECT_EQ(document.metaData.programName.getValue(), "Verse");
    auto const& points = document.waves[WaveId::Wave6].getPoints();
    ASSERT_EQ(points.size(), editedWave.size());
    for (size_t i = 0; i < points.size(); ++i)
        EXPECT_EQ(*points[i], editedWave[i]) << i;
}

juce::MemoryBlock saveOf(ProductInstance& instance)
{
    juce::MemoryBlock chunk;
    instance.processor->getStateInformation(chunk);
    return chunk;
}

// The document inside the instance's packed save.
juce::ValueTree documentOf(ProductInstance& instance)
{
    auto const chunk = saveOf(instance);
    auto const unpacked =
        ZlibInflater::inflate(static_cast<char const*>(chunk.getData()) + 6, chunk.getSize() - 6, 1 << 24);
    return unpacked ? juce::ValueTree::readFromData(unpacked->getData(), unpacked->getSize())
                    : juce::ValueTree{};
}

void restore(ProductInstance& instance, std::string const& chunk)
{
    instance.processor->setStateInformation(chunk.data(), static_cast<int>(chunk.size()));
}

int failuresOf(ProductInstance& instance)
{
    return dynamic_cast<CollectingEventFactory&>(
               instance.services().getService<EventFactory>(ServiceDomain::shared))
        .getCollectedCount();
}

// Saves on a thread of its own while this (the message) thread is busy and handles no message.
juce::MemoryBlock saveWhileTheMessageThreadIsBusy(ProductInstance& instance)
{
    juce::MemoryBlock chunk;
    std::thread([&] { instance.processor->getStateInformation(chunk); }).join();
    return chunk;
}

// Runs work on a thread of its own while this (the message) thread keeps dispatching messages.
void onAnotherThread(std::function<void()> const& work)
{
    std::atomic<bool> done{false};
    std::thread thread(
        [&]
        {
            work();
            done = true;
        });
    while (!done)
        juce::dispatchNextMessageOnSystemQueue(true);
    thread.join();
}
} // namespace

TEST(StateChunk, RestoresEverythingInAFreshInstance)
{
    ProductInstance saved;
    edit(saved.uiDocument());
    auto const chunk = saveOf(saved);
    ASSERT_GT(chunk.getSize(), 6u);
    EXPECT_EQ(std::memcmp(chunk.getData(), "#zip#\0", 6), 0) << "the compressed document format";

    ProductInstance restored;
    restored.prepare(48000.0);
    restored.processor->setStateInformation(chunk.getData(), static_cast<int>(chunk.getSize()));
    expectEdited(restored.uiDocument());
    EXPECT_FALSE(restored.uiDocument().metaData.pluginStateDirty.getValue());
    EXPECT_FLOAT_EQ(restored.parameter(11).getValue(), 0.3f) << "the host learns the restored values";
    EXPECT_FLOAT_EQ(restored.parameter(1).getValue(), 2.0f / 3.0f) << "a half bar: index 2 of 4";
    EXPECT_EQ(restored.processor->getProgramName(0), "Verse");
    restored.block();
    expectEdited(restored.audioDocument());
    EXPECT_TRUE(restored.audioDocument().waveDatas[WaveId::Wave6].hasTables);
}

// The audio thread rewrites its tables in place, so the message side must never hold the same storage.
void expectOwnWaveTables(ProductInstance& instance)
{
    for (int i = 0; i < WaveSet::numWaves; ++i)
    {
        auto const wave = static_cast<WaveId>(i);
        auto const& message = instance.uiDocument().waveDatas[wave];
        auto const& audio = instance.audioDocument().waveDatas[wave];
        if (message.sampleTable != nullptr)
        {
            EXPECT_NE(message.sampleTable, audio.sampleTable) << i;
        }
        if (message.segmentTable != nullptr)
        {
            EXPECT_NE(message.segmentTable, audio.segmentTable) << i;
        }
    }
}

TEST(StateChunk, EachTreeKeepsItsOwnWaveTablesAfterALoadAndAWaveChange)
{
    ProductInstance saved;
    edit(saved.uiDocument());
    auto const chunk = saveOf(saved);
    ProductInstance instance;
    instance.prepare(44100.0);
    instance.processor->setStateInformation(chunk.getData(), static_cast<int>(chunk.getSize()));
    instance.block();
    ASSERT_TRUE(instance.uiDocument().waveDatas[WaveId::Wave6].hasTables);
    expectOwnWaveTables(instance);

    WaveStateModel::Data::createFrom(instance.uiDocument().waves[WaveId::Wave6],
                                     {{0, 1.0f, 1}, {8192, -1.0f, 1}}, StateUpdateContext{});
    instance.block();
    instance.tick();
    expectOwnWaveTables(instance);
}

TEST(StateChunk, HoldsAHostValueSetJustBeforeTheSave)
{
    ProductInstance saved;
    saved.parameter(11).setValue(0.25f);
    auto const chunk = saveOf(saved);
    ProductInstance restored;
    restored.processor->setStateInformation(chunk.getData(), static_cast<int>(chunk.getSize()));
    EXPECT_FLOAT_EQ(restored.uiDocument().mix.getValue(), 0.25f);
}

// The host's audio thread holds the callback lock through every block, as the plugin wrappers do; the
// save takes the audio side's values from the blocks rather than from under that lock.
TEST(StateChunk, HoldsAHostValueSetJustBeforeASaveWhileAudioStreams)
{
    ProductInstance saved;
    saved.prepare(48000.0, 256);
    std::atomic<bool> streaming{true};
    std::thread audio(
        [&]
        {
            while (streaming)
            {
                {
                    const juce::ScopedLock lock(saved.processor->getCallbackLock());
                    saved.block();
                }
                std::this_thread::yield();
            }
        });
    std::vector<float> const values{0.25f, 0.5f, 0.75f};
    std::vector<juce::MemoryBlock> chunks;
    for (auto value : values)
    {
        saved.parameter(11).setValue(value);
        chunks.push_back(saveOf(saved));
    }
    streaming = false;
    audio.join();

    for (size_t i = 0; i < values.size(); ++i)
    {
        ProductInstance restored;
        restored.processor->setStateInformation(chunks[i].getData(), static_cast<int>(chunks[i].getSize()));
        EXPECT_FLOAT_EQ(restored.uiDocument().mix.getValue(), values[i]) << i;
    }
}

// A host thread holds the callback lock and streams nothing, so the save can neither wait for a block nor
// drain for it: it takes the host's values from the parameters.
TEST(StateChunk, HoldsHostValuesSetJustBeforeASaveWhileTheHostHoldsTheCallbackLock)
{
    ProductInstance saved;
    saved.prepare(48000.0, 256);
    saved.processor->setCatchUpLimit(20);
    std::promise<void> locked;
    std::promise<void> saveDone;
    std::thread host(
        [&]
        {
            const juce::ScopedLock lock(saved.processor->getCallbackLock());
            locked.set_value();
            saveDone.get_future().wait();
        });
    locked.get_future().wait();
    saved.parameter(11).setValue(0.6f);
    saved.parameter(1).setValue(1.0f);
    auto const chunk = saveOf(saved);
    saveDone.set_value();
    host.join();

    ProductInstance restored;
    restored.processor->setStateInformation(chunk.getData(), static_cast<int>(chunk.getSize()));
    EXPECT_FLOAT_EQ(restored.uiDocument().mix.getValue(), 0.6f);
    EXPECT_EQ(restored.uiDocument().loopLength.getIndex(), 3);
}

TEST(StateChunk, ABadChunkLeavesTheStateAsItIsAndSaysSo)
{
    ProductInstance instance;
    edit(instance.uiDocument());
    auto const good = saveOf(instance);
    instance.uiDocument().metaData.pluginStateDirty.getDirectModifier().setValue(false, StateUpdateContext{});

    static char const garbage[] = "not a state document";
    auto const before = failuresOf(instance);
    std::vector<std::pair<void const*, int>> const chunks{
        {garbage, static_cast<int>(sizeof(garbage))},
        {good.getData(), static_cast<int>(good.getSize() / 2)},
        {good.getData(), 7}};
    for (auto const& [data, size] : chunks)
    {
        instance.processor->setStateInformation(data, size);
        expectEdited(instance.uiDocument());
    }
    EXPECT_EQ(failuresOf(instance), before + static_cast<int>(chunks.size()));
    instance.processor->setStateInformation(nullptr, 0);
    expectEdited(instance.uiDocument());
}

// Nodes and values, as the readers count them against their item limit.
std::size_t itemsOf(juce::ValueTree const& tree)
{
    auto items = 1 + static_cast<std::size_t>(tree.getNumProperties());
    for (auto const& child : tree)
        items += itemsOf(child);
    return items;
}

// The readers' limits are far above what the product writes: the fullest document it saves (every wave at
// the editor's most points, a long name) takes an eighth of them at most, in its largest format.
TEST(StateChunk, TheFullestDocumentStaysFarBelowTheReadersLimits)
{
    ProductInstance instance;
    edit(instance.uiDocument());
    instance.uiDocument().metaData.programName.getModifier().setValue(
        juce::String::repeatedString("Name ", 20), StateUpdateContext{});
    std::vector<WavePoint> points;
    for (int i = 0; i < 10; ++i)
        points.push_back({i * 819, -0.123456789f + 0.1f * static_cast<float>(i), 1 + i % 3});
    for (int i = 0; i < WaveSet::numWaves; ++i)
        WaveStateModel::Data::createFrom(instance.uiDocument().waves[static_cast<WaveId>(i)], points,
                                         StateUpdateContext{});
    ProductInstance defaults;
    for (auto* measured : {&defaults, &instance})
    {
        auto const document = documentOf(*measured);
        auto const xmlBytes = document.toXmlString().getNumBytesAsUTF8();
        std::cout << "[ " << (measured == &defaults ? "default" : "fullest")
                  << " document: " << itemsOf(document) << " items, " << xmlBytes << " bytes as XML, "
                  << saveOf(*measured).getSize() << " packed ]" << std::endl;
        EXPECT_LE(itemsOf(document) * 8, StateDocumentLimits::maxTreeItems);
        EXPECT_LE(xmlBytes * 8, StateDocumentLimits::maxBytes);
    }
}

// Plain documents are held to the size limit of packed ones: a real document grown past it by a CDATA
// section or a large value is refused before it is read, and nothing changes.
TEST(StateChunk, APlainDocumentBeyondTheSizeLimitIsRefused)
{
    ProductInstance defaults;
    auto document = documentOf(defaults);
    ASSERT_TRUE(document.isValid());
    auto const xml = document.toXmlString().toStdString();
    auto const rootEnd = xml.rfind("</PluginState>");
    ASSERT_NE(rootEnd, std::string::npos);
    std::size_t const padding = 64'000'000;
    auto const paddedXml =
        xml.substr(0, rootEnd) + "<![CDATA[" + std::string(padding, 'x') + "]]>" + xml.substr(rootEnd);
    document.setProperty("padding", juce::MemoryBlock(padding, true), nullptr);
    juce::MemoryOutputStream paddedBinary;
    document.writeToStream(paddedBinary);

    ProductInstance instance;
    edit(instance.uiDocument());
    auto const before = failuresOf(instance);
    for (auto const& chunk : {paddedXml, std::string(static_cast<char const*>(paddedBinary.getData()),
                                                     paddedBinary.getDataSize())})
    {
        restore(instance, chunk);
        expectEdited(instance.uiDocument());
    }
    EXPECT_EQ(failuresOf(instance), before + 2);

    restore(instance, xml);
    EXPECT_EQ(instance.uiDocument().metaData.programName.getValue(), "Init")
        << "the document without padding loads";
}

// A character reference beyond Unicode would give the document a name that no save could carry back, so
// that the next restore of the instance's save would lose everything: such a document is refused.
TEST(StateChunk, ADocumentNamedBeyondUnicodeIsRefusedAndTheNextSaveRestores)
{
    ProductInstance defaults;
    auto document = documentOf(defaults);
    ASSERT_TRUE(document.isValid());
    document.setProperty("ProgramName", "NAME", nullptr);
    auto const xml = document.toXmlString();
    ASSERT_TRUE(xml.contains("ProgramName=\"NAME\""));

    for (auto const* reference : {"&#x110000;", "&#xFFFFFFFF;", "&#100000000000;"})
    {
        ProductInstance instance;
        edit(instance.uiDocument());
        restore(instance,
                xml.replace("ProgramName=\"NAME\"", "ProgramName=\"" + juce::String(reference) + "\"")
                    .toStdString());
        expectEdited(instance.uiDocument());

        ProductInstance fresh;
        auto const save = saveOf(instance);
        fresh.processor->setStateInformation(save.getData(), static_cast<int>(save.getSize()));
        expectEdited(fresh.uiDocument());
    }
}

TEST(StateChunk, IsWrittenAndRestoredAsTheMessageThreadWhenTheHostCallsFromElsewhere)
{
    ProductInstance saved;
    edit(saved.uiDocument());
    juce::MemoryBlock chunk;
    onAnotherThread([&] { saved.processor->getStateInformation(chunk); });

    ProductInstance restored;
    onAnotherThread(
        [&] { restored.processor->setStateInformation(chunk.getData(), static_cast<int>(chunk.getSize())); });
    expectEdited(restored.uiDocument());
}

// The host saves from another thread while the message thread is stuck: the message side's changes, and a
// host value the audio side applied but could not pass on yet, are in the chunk all the same.
TEST(StateChunk, HoldsTheCurrentStateWhenTheMessageThreadCannotBeReached)
{
    ProductInstance saved;
    saved.prepare(48000.0, 256);
    edit(saved.uiDocument());
    saved.tick();
    saved.parameter(3).setValue(1.0f);
    saved.block();
    auto const chunk = saveWhileTheMessageThreadIsBusy(saved);

    ProductInstance restored;
    restored.processor->setStateInformation(chunk.getData(), static_cast<int>(chunk.getSize()));
    EXPECT_EQ(restored.uiDocument().usedWave.getIndex(), 15) << "the host's value";
    restored.uiDocument().usedWave.setIndex(5, StateUpdateContext{});
    expectEdited(restored.uiDocument());
}

// A restore that cannot reach the stuck message thread is put off; a save meanwhile returns it, and a later
// restore that does reach the message thread comes after it, not before.
TEST(StateChunk, ARestorePutOffByABusyMessageThreadIsSavedAsGivenAndYieldsToALaterRestore)
{
    ProductInstance edited;
    edit(edited.uiDocument());
    auto const editedChunk = saveOf(edited);
    ProductInstance fresh;
    auto const freshChunk = saveOf(fresh);

    ProductInstance instance;
    std::thread(
        [&] {
            instance.processor->setStateInformation(editedChunk.getData(),
                                                    static_cast<int>(editedChunk.getSize()));
        })
        .join();
    EXPECT_EQ(saveWhileTheMessageThreadIsBusy(instance), editedChunk) << "before it is applied";

    instance.processor->setStateInformation(freshChunk.getData(), static_cast<int>(freshChunk.getSize()));
    runPostedMessages();
    EXPECT_EQ(instance.uiDocument().loopLength.getIndex(), fresh.uiDocument().loopLength.getIndex());
}

TEST(StateChunk, AFreshInstanceSavedWhileItsMessageThreadIsBusyGivesTheDefaults)
{
    ProductInstance fresh;
    auto const chunk = saveWhileTheMessageThreadIsBusy(fresh);
    ASSERT_GT(chunk.getSize(), 6u);

    ProductInstance restored;
    edit(restored.uiDocument());
    restored.processor->setStateInformation(chunk.getData(), static_cast<int>(chunk.getSize()));
    ProductInstance untouched;
    auto const& expected = untouched.uiDocument();
    auto const& actual = restored.uiDocument();
    EXPECT_FLOAT_EQ(actual.mix.getValue(), expected.mix.getValue());
    EXPECT_EQ(actual.loopLength.getIndex(), expected.loopLength.getIndex());
    EXPECT_EQ(actual.usedWave.getIndex(), expected.usedWave.getIndex());
    EXPECT_EQ(actual.bandOn.getValue(), expected.bandOn.getValue());
    EXPECT_EQ(actual.metaData.programName.getValue(), expected.metaData.programName.getValue());
    auto const& points = actual.waves[WaveId::Wave6].getPoints();
    auto const& defaults = expected.waves[WaveId::Wave6].getPoints();
    ASSERT_EQ(points.size(), defaults.size());
    for (size_t i = 0; i < points.size(); ++i)
        EXPECT_EQ(*points[i], *defaults[i]) << i;
}

// A host that stops calling without releasing resources, then sets a value and saves: the save takes the
// value from the parameter instead of waiting until the timer would take the audio side over.
TEST(StateChunk, HoldsAHostValueSetAfterStreamingStoppedWithoutWaitingForTheIdleRule)
{
    ProductInstance saved;
    saved.prepare(48000.0, 256);
    for (int i = 0; i < 8; ++i)
    {
        saved.block();
        juce::Thread::sleep(5);
    }
    saved.parameter(11).setValue(0.25f);
    auto const start = juce::Time::getMillisecondCounter();
    auto const chunk = saveOf(saved);
    EXPECT_LT(juce::Time::getMillisecondCounter() - start, BlockWatch::idleMs) << "no wait for the idle rule";

    ProductInstance restored;
    restored.processor->setStateInformation(chunk.getData(), static_cast<int>(chunk.getSize()));
    EXPECT_FLOAT_EQ(restored.uiDocument().mix.getValue(), 0.25f);
}
