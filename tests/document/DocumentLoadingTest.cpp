/*
 * Tests loading documents through the transmitter and through .fxp preset files. A good load
 * replaces the live document, clears its dirty flag and reports only success. Failures leave the
 * live document unchanged. They report a failure text with details and then an outcome status
 * whose text depends on who asked for the load. Events are recorded as "e:<kind>:<text>" strings,
 * as built by status and failure. PresetFiles adds a temporary folder for saving and reading files
 * of every format. It also covers folders, FIFOs, missing paths, truncated or hostile data and
 * paths that contain markup characters.
 */
#include "document/FxpHeader.h"
#include "document/FxpPresetFile.h"
#include "document/StoredDocuments.h"
#include "document/TransmitterFixture.h"
#include "services/PreferenceKeys.h"
#include "state/WaveData.h"
#include "support/HostileDocuments.h"
#include "support/ScopedFifo.h"
#include "ui/elements/RegionParser.h"
#include "ui/support/MarkupText.h"

namespace
{
class DocumentLoading : public TransmitterFixture
{
protected:
    juce::String status(juce::String const& text) { return "e:1:" + text; }
    juce::String failure(juce::String const& details)
    {
        // A failure event is the failed-to-load headline, a newline and then the loader's details.
        return "e:2:" + texts().errorPresetFailedToLoadHeadline.getText() + "\n" + details;
    }
    Texts& texts() { return initialisedTexts(); }

    // Split into two steps because loadStateDocument produces a result and only completeLoad
    // applies it; the wave test below inspects the result between the two.
    void loadAndComplete(PluginStateLoader::Request const& request)
    {
        auto result = transmitter.loadStateDocument(request);
        transmitter.completeLoad(result);
    }

    // Saves a document that has the given mix and two points in the third wave, then resets live
    // to a fresh state so that the values exist only in the returned bytes.
    juce::MemoryBlock documentWithMix(float mix)
    {
        PluginState source(services.get());
        StateUpdateContext updateContext;
        source.mix.getModifier().setValue(mix, updateContext);
        WaveStateModel::Data::createFrom(*source.waves.getElement(2), {{0, -1.0f, 1}, {4000, 1.0f, 1}},
                                         updateContext);
        live.getModifier().assignFrom(source, updateContext);
        auto const bytes = save(PluginStateTransmitter::Format::Zip);
        live.getModifier().assignFrom(PluginState(services.get()), updateContext);
        return bytes;
    }
};
} // namespace

TEST_F(DocumentLoading, ASuccessfulLoadReplacesTheLiveDocumentCleanAndReportsOnlySuccess)
{
    auto const bytes = documentWithMix(0.3f);
    StateUpdateContext updateContext;
    // The dirty flag is set before the load, so the test can show that a successful load clears
    // it.
    live.metaData.pluginStateDirty.getModifier().setValue(true, updateContext);
    events.clear();

    loadAndComplete(requestOf(bytes, LoadingRequester::Default));

    EXPECT_FLOAT_EQ(live.mix.getValue(), 0.3f);
    EXPECT_FALSE(live.metaData.pluginStateDirty.getValue());
    EXPECT_EQ(live.metaData.requester.getValue(), LoadingRequester::Default);
    // Exactly one event is expected: the success status, with no failure text.
    EXPECT_EQ(events, juce::StringArray(status(texts().loadPresetSuccess.getText())));
}

TEST_F(DocumentLoading, AFailedLoadChangesNothingAndReportsErrorsThenTheOutcome)
{
    StateUpdateContext updateContext;
    live.mix.getModifier().setValue(0.6f, updateContext);
    juce::MemoryBlock const garbage("nothing we know", 15);
    struct Case
    {
        LoadingRequester requester;
        juce::MemoryBlock bytes;
        juce::StringArray expected;
    };
    auto const noLoader = failure("Errors:\n- No matching Loader found.\n\n");
    // The same unreadable bytes give the same failure text, but the outcome status differs: a
    // Default request reports the default-load failure and a PresetManager request reports the
    // newer-version message.
    Case const cases[] = {
        {LoadingRequester::Default,
         garbage,
         {noLoader, status(texts().errorPresetFailedToLoadDefault.getText())}},
        {LoadingRequester::PresetManager,
         garbage,
         {noLoader, status(texts().loadPresetFailedNewerVersion.getText())}},
    };

    for (auto const& c : cases)
    {
        events.clear();
        loadAndComplete(requestOf(c.bytes, c.requester));
        EXPECT_EQ(events, c.expected);
        EXPECT_FLOAT_EQ(live.mix.getValue(), 0.6f);
    }
}

TEST_F(DocumentLoading, AZipFileThatIsNoArchiveIsReportedByTheOutcomeAlone)
{
    StateUpdateContext updateContext;
    live.mix.getModifier().setValue(0.6f, updateContext);
    // 17 bytes: the zip-file marker string, a zero byte and then data that is not an archive.
    juce::MemoryBlock const noArchive("#zipFile#\0garbage", 17);
    events.clear();

    loadAndComplete(requestOf(noArchive, LoadingRequester::PresetManager));

    // Here only the outcome status is reported, with no failure event in front of it.
    EXPECT_EQ(events, juce::StringArray(status(texts().loadPresetFailedNewerVersion.getText())));
    EXPECT_FLOAT_EQ(live.mix.getValue(), 0.6f);
}

TEST_F(DocumentLoading, ANewerDocumentAskedForByTheUserNamesTheNewerVersion)
{
    using namespace StoredDocuments;
    juce::MemoryOutputStream stream;
    // A document stored as version "5" with version-3 members, so the failure details name the
    // newer version it was made with.
    document("5", membersOfVersion3("5")).writeToStream(stream);
    events.clear();

    loadAndComplete(requestOf(stream.getMemoryBlock(), LoadingRequester::PresetManager));

    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[0], failure("Errors:\n- Document was created with Tovrel 1.2.0.\n\n"));
    EXPECT_EQ(events[1], status(texts().loadPresetFailedNewerVersion.getText()));
}

TEST_F(DocumentLoading, MidiValuesOutsideTheirListsLoadAndSaveBackUnchanged)
{
    using namespace StoredDocuments;
    auto stored = document("4", membersOfVersion2("4"));
    auto midi = stored.getChildWithProperty("id", "midi");
    // Both indices lie outside their lists: 300 is past the end of the device list and -1 is
    // before the start of the channel list.
    midi.getChildWithProperty("id", "inDevice").setProperty("value", 300, nullptr);
    midi.getChildWithProperty("id", "inChannel").setProperty("value", -1, nullptr);
    juce::MemoryOutputStream stream;
    stored.writeToStream(stream);
    events.clear();

    loadAndComplete(requestOf(stream.getMemoryBlock()));

    EXPECT_EQ(events, juce::StringArray(status(texts().loadPresetSuccess.getText())));
    EXPECT_EQ(live.midi.inDevice.getIndex(), 300);
    EXPECT_EQ(live.midi.inChannel.getIndex(), -1);
    // The Binary save is read back as a plain ValueTree to show that the out-of-list indices are
    // written back unchanged.
    auto const saved = save(PluginStateTransmitter::Format::Binary);
    auto const savedMidi =
        juce::ValueTree::readFromData(saved.getData(), saved.getSize()).getChildWithProperty("id", "midi");
    EXPECT_EQ(static_cast<int>(savedMidi.getChildWithProperty("id", "inDevice")["value"]), 300);
    EXPECT_EQ(static_cast<int>(savedMidi.getChildWithProperty("id", "inChannel")["value"]), -1);
}

TEST_F(DocumentLoading, LoadedWavesHaveTheirTablesAndTheFirstLoadsWavesAreKept)
{
    auto const first = documentWithMix(0.3f);
    auto result = transmitter.loadStateDocument(requestOf(first, LoadingRequester::Default));
    transmitter.completeLoad(result);
    auto const& firstWave =
        dynamic_cast<WaveStateModel const&>(*transmitter.getPresetWave(Defs::WaveId::Wave3));

    // The load result for the third wave already carries its tables before any later use.
    EXPECT_TRUE(loaded(result).waveDatas.getElement(2)->hasTables);
    EXPECT_NE(loaded(result).waveDatas.getElement(2)->sampleTable, nullptr);
    EXPECT_EQ(firstWave.getPoints().size(), 2u);

    PluginState empty(services.get());
    // Live is emptied and the empty state is then loaded. Live's third wave drops to 0 points, but
    // the transmitter's preset wave still has the 2 points from the first load.
    live.getModifier().assignFrom(empty, StateUpdateContext{});
    loadAndComplete(requestOf(save(PluginStateTransmitter::Format::Zip)));
    EXPECT_EQ(live.waves.getElement(2)->getPoints().size(), 0u);
    EXPECT_EQ(dynamic_cast<WaveStateModel const&>(*transmitter.getPresetWave(Defs::WaveId::Wave3))
                  .getPoints()
                  .size(),
              2u);
}

class PresetFiles : public DocumentLoading
{
protected:
    // The temporary file's path is used as a folder, created here and deleted recursively with
    // everything in it when the test ends.
    PresetFiles() { EXPECT_TRUE(folder.getFile().createDirectory()); }
    ~PresetFiles() override { folder.getFile().deleteRecursively(); }

    FxpPresetFile::Services presetServices()
    {
        // Services taken from the shared domain, the same ones that the fixture's events and
        // preferences are read from.
        return {transmitter, factory, services.get().getService<EventFactory>(ServiceDomain::shared),
                services.get().getService<Preferences>(ServiceDomain::shared)};
    }

    juce::TemporaryFile folder;
};

TEST_F(PresetFiles, SavedPresetsLoadBack)
{
    StateUpdateContext updateContext;
    live.mix.getModifier().setValue(0.4f, updateContext);
    // The name has no extension; the load below opens "Mine.fxp", so the save adds the extension.
    auto const chosen = folder.getFile().getChildFile("Mine");

    ASSERT_TRUE(FxpPresetFile::save(chosen, PluginStateTransmitter::Format::Zip, presetServices()));
    live.mix.getModifier().setValue(0.9f, updateContext);
    events.clear();
    FxpPresetFile::load(folder.getFile().getChildFile("Mine.fxp"), presetServices());

    EXPECT_FLOAT_EQ(live.mix.getValue(), 0.4f);
    // A preset-file load is recorded as a PresetManager request, the transmitter keeps the format
    // that was saved, and the folder is remembered as the preference for the fxp directory.
    EXPECT_EQ(live.metaData.requester.getValue(), LoadingRequester::PresetManager);
    EXPECT_EQ(events, juce::StringArray(status(texts().loadPresetSuccess.getText())));
    EXPECT_EQ(transmitter.getFormat(), PluginStateTransmitter::Format::Zip);
    EXPECT_EQ(
        services.get().getService<Preferences>(ServiceDomain::shared).read(PreferenceKeys::FxpDirectory),
        folder.getFile().getFullPathName());
}

TEST_F(PresetFiles, PresetsSavedInEveryFormatLoadBack)
{
    using Format = PluginStateTransmitter::Format;
    StateUpdateContext updateContext;
    for (auto const format : {Format::Binary, Format::Zip, Format::Xml, Format::ZipFile})
    {
        auto const name = "format " + juce::String(static_cast<int>(format));
        auto const file = folder.getFile().getChildFile(name + ".fxp");
        // Mix is 0.25 when saving and 0.75 before loading, so a passing check proves the value
        // came from the file.
        live.mix.getModifier().setValue(0.25f, updateContext);
        ASSERT_TRUE(FxpPresetFile::save(file, format, presetServices())) << name;
        live.mix.getModifier().setValue(0.75f, updateContext);
        events.clear();

        FxpPresetFile::load(file, presetServices());

        EXPECT_FLOAT_EQ(live.mix.getValue(), 0.25f) << name;
        EXPECT_EQ(events, juce::StringArray(status(texts().loadPresetSuccess.getText()))) << name;
    }
}

// What a chooser can hand over besides a preset file; a FIFO would block the message thread for ever.
TEST_F(PresetFiles, AFileThatCannotBeReadSaysWhyWithoutBlocking)
{
    StateUpdateContext updateContext;
    live.mix.getModifier().setValue(0.6f, updateContext);
    ScopedFifo const fifo(folder.getFile().getChildFile("pipe.fxp"));
    auto const aFolder = folder.getFile().getChildFile("folder.fxp");
    ASSERT_TRUE(aFolder.createDirectory());
    events.clear();

    FxpPresetFile::load(aFolder, presetServices());
    // The FIFO load must return; if it read the FIFO like a file it would wait for a writer.
    EXPECT_TRUE(fifo.returnsWithoutBlocking([&] { FxpPresetFile::load(fifo.path, presetServices()); }));

    auto const failed = [this](juce::File const& file, TextDeclaration const& reason)
    {
        // Each failure event names the path, then a blank line, then the reason.
        return "e:2:" + texts().fxpLoadFileNotAccessible.format({{"path", file.getFullPathName()}}) + "\n\n" +
               reason.getText();
    };
    EXPECT_EQ(events, juce::StringArray(failed(aFolder, texts().fxpLoadIsFolder),
                                        failed(fifo.path, texts().fxpLoadNotRegularFile)));
    EXPECT_FLOAT_EQ(live.mix.getValue(), 0.6f);
}

TEST_F(PresetFiles, SavesInTheRequestedFormatAndRestoresTheServiceFormat)
{
    transmitter.setFormat(PluginStateTransmitter::Format::Binary);
    auto const file = folder.getFile().getChildFile("x.fxp");

    ASSERT_TRUE(FxpPresetFile::save(file, PluginStateTransmitter::Format::Xml, presetServices()));

    juce::MemoryBlock bytes;
    ASSERT_TRUE(file.loadFileAsData(bytes));
    // The document starts at byte 160, right after the preset header, and an Xml save starts with
    // the XML declaration there.
    EXPECT_TRUE(juce::String(static_cast<char const*>(bytes.getData()) + 160, 5) == "<?xml");
    // The format passed for this save is used only for the save; the transmitter's own Binary
    // setting stays.
    EXPECT_EQ(transmitter.getFormat(), PluginStateTransmitter::Format::Binary);
}

TEST_F(PresetFiles, FilesThatCannotBeReadOrWrittenOrAreNoPresetsReportAndChangeNothing)
{
    StateUpdateContext updateContext;
    live.mix.getModifier().setValue(0.6f, updateContext);
    auto const missing = folder.getFile().getChildFile("missing.fxp");
    auto const unwritable = folder.getFile().getChildFile("no/such/folder/x.fxp");
    auto const tooShort = folder.getFile().getChildFile("short.fxp");
    // A file of 169 zero bytes is refused as binary data that is not a preset.
    ASSERT_TRUE(tooShort.replaceWithData(std::string(169, '\0').data(), 169));
    events.clear();

    FxpPresetFile::load(missing, presetServices());
    // The save fails because the folders in the path do not exist, and the reason names the
    // missing parent folder.
    EXPECT_FALSE(FxpPresetFile::save(unwritable, PluginStateTransmitter::Format::Zip, presetServices()));
    FxpPresetFile::load(tooShort, presetServices());

    juce::StringArray const expected{
        "e:2:" + texts().fxpLoadFileNotAccessible.format({{"path", missing.getFullPathName()}}) + "\n\n" +
            texts().fxpLoadFileMissing.getText(),
        "e:2:" + texts().fxpSaveCannotCreateFile.format({{"path", unwritable.getFullPathName()}}) + "\n\n" +
            texts().fxpSaveFolderMissing.format(
                {{"folder", unwritable.getParentDirectory().getFullPathName()}}),
        failure("Errors:\n- " + texts().errorPresetFailedToLoadBinaryData.getText() + "\n\n")};
    EXPECT_EQ(events, expected);
    EXPECT_FLOAT_EQ(live.mix.getValue(), 0.6f);
}

// Documents built to exhaust the stack or the memory are refused as a host's chunk and as a preset file, with
// the failure text of any document that cannot be read, and change nothing.
TEST_F(PresetFiles, HostileDocumentsAreRefusedWithTheFailureTextAndChangeNothing)
{
    using namespace HostileDocuments;
    StateUpdateContext updateContext;
    live.mix.getModifier().setValue(0.6f, updateContext);
    juce::StringArray const refused{failure("Errors:\n- ValueTree invalid.\n\n"),
                                    status(texts().loadPresetFailedNewerVersion.getText())};
    auto const file = folder.getFile().getChildFile("hostile.fxp");

    for (auto const& document :
         {deepBehindAQuoteInATag(), deepBehindAnUnquotedValue(), deepBehindOverlongBrackets(), wide()})
    {
        auto const chunk = packed(document);
        events.clear();
        loadAndComplete(requestOf(chunk, LoadingRequester::Daw));
        EXPECT_EQ(events, refused) << chunk.getSize();

        auto const preset = asFxp(chunk);
        ASSERT_TRUE(file.replaceWithData(preset.getData(), preset.getSize()));
        events.clear();
        FxpPresetFile::load(file, presetServices());
        EXPECT_EQ(events, refused) << chunk.getSize();
        EXPECT_FLOAT_EQ(live.mix.getValue(), 0.6f);
    }
}

// The file is taken by its chunk size, and the loaders get everything after it, up to the file's end.
TEST_F(PresetFiles, TakesTheDocumentByItsChunkSizeAndPassesTheRestOfTheFileOn)
{
    // Writes the low 32 bits of the value, most significant byte first.
    auto const bigEndian = [](std::size_t value)
    {
        return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    auto const bankFile = [](std::string const& chunk)
    {
        auto const header = FxpHeader::create(static_cast<std::uint32_t>(chunk.size()));
        return std::string(static_cast<char const*>(header.getData()), header.getSize()) + chunk;
    };
    StateUpdateContext const user;
    live.mix.getModifier().setValue(0.4f, user);
    auto const packed = save(PluginStateTransmitter::Format::Zip);
    auto const saved = bankFile(std::string(static_cast<char const*>(packed.getData()), packed.getSize()));
    // The document part of the file, the bytes after the preset header.
    auto const document = saved.substr(FxpHeader::size);
    // The size field counts every byte after itself: 48 bytes up to byte 56, plus the 4-byte chunk
    // size, plus the document, hence document size + 52.
    auto programFile = "CcnK" + bigEndian(document.size() + 52) + "FxCh";
    programFile.resize(56, '\0');
    programFile += bigEndian(document.size()) + document;
    auto shortChunk = saved;
    // The chunk size field sits at bytes 156 to 159; this file declares one byte less than its
    // document holds.
    shortChunk.replace(156, 4, bigEndian(document.size() - 1));

    struct Case
    {
        char const* what;
        std::string bytes;
        bool loads;
        bool isPreset;
    };
    Case const cases[] = {
        {"bytes after the declared end", saved + "trailing bytes", true, true},
        {"single-program layout", programFile, true, true},
        {"shorter than it declares", saved.substr(0, saved.size() - 10), false, true},
        {"bare legacy body of 7804 bytes", bankFile(std::string(7804, '\0')), false, true},
        {"169 bytes", saved.substr(0, 169), false, false},
        {"chunk size one short", shortChunk, false, false},
    };
    auto const file = folder.getFile().getChildFile("case.fxp");
    auto const notAPreset = texts().errorPresetFailedToLoadBinaryData.getText();

    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Mix is set to 0.9 before each case, so a case that loads shows 0.4 and a case that is
        // refused keeps 0.9.
        live.mix.getModifier().setValue(0.9f, user);
        ASSERT_TRUE(file.replaceWithData(c.bytes.data(), c.bytes.size()));
        events.clear();

        FxpPresetFile::load(file, presetServices());

        if (c.loads)
        {
            EXPECT_FLOAT_EQ(live.mix.getValue(), 0.4f);
            EXPECT_EQ(events, juce::StringArray(status(texts().loadPresetSuccess.getText())));
            continue;
        }
        EXPECT_FLOAT_EQ(live.mix.getValue(), 0.9f);
        if (!c.isPreset)
        {
            EXPECT_EQ(events, juce::StringArray(failure("Errors:\n- " + notAPreset + "\n\n")));
            continue;
        }
        // Refused by the loaders: the load itself names its outcome.
        ASSERT_EQ(events.size(), 2);
        EXPECT_EQ(events[1], status(texts().loadPresetFailedNewerVersion.getText()));
    }
}

// A file name with markup characters is shown whole in the failure text, not read as a region.
TEST_F(PresetFiles, FailureTextsShowPathsWithMarkupCharactersWhole)
{
    // The folder name contains the markup characters [, |, ] and ^, which must appear literally in
    // the failure text.
    auto const marked = folder.getFile().getChildFile("Mix [old|take] ^2");
    auto const missing = marked.getChildFile("missing.fxp");
    auto const unwritable = marked.getChildFile("no/folder/x.fxp");
    events.clear();

    FxpPresetFile::load(missing, presetServices());
    EXPECT_FALSE(FxpPresetFile::save(unwritable, PluginStateTransmitter::Format::Zip, presetServices()));

    ASSERT_EQ(events.size(), 2);
    for (int i = 0; i < 2; ++i)
    {
        // Converts the markup after the "e:2:" prefix to the text a user would see; its second
        // line must be the full path, unchanged.
        auto const shown = shownOfMarkup(events[i].fromFirstOccurrenceOf("e:2:", false, false));
        auto const& file = i == 0 ? missing : unwritable;
        auto const lines = juce::StringArray::fromLines(shown);
        EXPECT_TRUE(lines[0].startsWith("The preset file could not")) << shown;
        EXPECT_EQ(lines[1], file.getFullPathName()) << shown;
    }
    // The reason a save failed names its folder whole too.
    EXPECT_TRUE(events[1].contains(RegionParser::escape(unwritable.getParentDirectory().getFullPathName())))
        << events[1];
}
