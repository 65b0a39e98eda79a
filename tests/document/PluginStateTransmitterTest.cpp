/*
 * Tests saving and loading through the product's state transmitter, using the fixture's live
 * document and its factory. `save` writes a document in one of four formats. The helpers here turn
 * those bytes back into value trees, or trees back into bytes, so that one property can be changed
 * before `loadStateDocument` reads it again. The tests cover the root properties written beside
 * the members, which program name is chosen on load, how versions are translated or refused, and
 * how decoder messages are reported without failing the load.
 */
#include "document/BinaryValueTreeReader.h"
#include "document/StoredDocuments.h"
#include "document/TransmitterFixture.h"
#include "document/ZlibInflater.h"
#include "services/ProductName.h"

namespace
{
// Reads a JUCE binary value tree from the bytes after `offset`, which must not exceed the block's
// size.
juce::ValueTree binaryTree(juce::MemoryBlock const& bytes, size_t offset = 0)
{
    return BinaryValueTreeReader::read(static_cast<char const*>(bytes.getData()) + offset,
                                       bytes.getSize() - offset);
}

juce::ValueTree zipTree(juce::MemoryBlock const& bytes)
{
    // Offset 6 skips the six-byte "#zip#" marker and its zero byte (checked in the first test).
    // The rest is one zlib stream holding the binary form.
    auto const unpacked =
        ZlibInflater::inflate(static_cast<char const*>(bytes.getData()) + 6, bytes.getSize() - 6, 1 << 24);
    // A failed inflate gives an invalid tree, so the caller's `isValid` check catches it instead
    // of the tree being read from empty bytes.
    return unpacked ? binaryTree(*unpacked) : juce::ValueTree{};
}

juce::MemoryBlock binaryOf(juce::ValueTree const& tree)
{
    juce::MemoryOutputStream stream;
    // Writes the binary form that `binaryTree` and the transmitter's loaders read back.
    tree.writeToStream(stream);
    return stream.getMemoryBlock();
}

juce::String metaDataField(juce::ValueTree const& tree, juce::String const& key)
{
    // Goes to the "metaData" child, then to its child whose id is `key`. If either lookup misses,
    // the invalid tree yields a void var, which gives an empty string.
    return tree.getChildWithProperty("id", "metaData").getChildWithProperty("id", key)["value"].toString();
}

void setWave(PluginState& document, int index, std::vector<WavePoint> const& points)
{
    // Replaces every point of the wave at `index` with `points`.
    WaveStateModel::Data::createFrom(*document.waves.getElement(index), points, StateUpdateContext{});
}

// A live document that differs from the defaults.
void edit(PluginState& document)
{
    // One context is shared by all four changes. Each value differs from its default, so the
    // round-trip tests can tell a loaded value from a default one.
    StateUpdateContext context;
    document.mix.getModifier().setValue(0.25f, context);
    document.usedWave.getModifier().setValue(Defs::WaveId::Wave6, context);
    document.bandOn.getModifier().setValue(true, context);
    setWave(document, 3, {{0, -1.0f, 1}, {4096, 0.5f, 3}, {8000, 1.0f, 2}});
}
} // namespace

TEST_F(TransmitterFixture, WritesTheLiveDocumentStampedWithTheProductAndTheRootProperties)
{
    edit(live);
    auto const bytes = save(PluginStateTransmitter::Format::Zip, {}, std::nullopt, 1700000000123);

    // The first six bytes of the Zip format are the marker "#zip#" followed by a zero byte.
    ASSERT_EQ(std::string(static_cast<char const*>(bytes.getData()), 6), std::string("#zip#\0", 6));
    auto const tree = zipTree(bytes);
    ASSERT_TRUE(tree.isValid());
    EXPECT_EQ(tree.getType().toString(), "PluginState");
    EXPECT_EQ(metaDataField(tree, "version"), "4");
    EXPECT_EQ(metaDataField(tree, "productName"), getProductName());
    EXPECT_EQ(metaDataField(tree, "productVersion"), "2.0.9");
    EXPECT_EQ(tree["ProgramName"].toString(), "Init");
    // With no tag requested and none set on `live`, the property is left out rather than written
    // empty.
    EXPECT_FALSE(tree.hasProperty("ProgramTag"));
    // A non-zero timestamp is written on the root. The default of 0 writes none, as the next test
    // checks.
    EXPECT_EQ(static_cast<juce::int64>(tree["timestamp"]), 1700000000123);
    EXPECT_FLOAT_EQ(static_cast<float>(tree.getChildWithProperty("id", "mix")["value"]), 0.25f);
}

TEST_F(TransmitterFixture, RootPropertiesFollowTheRequestThenTheSnapshot)
{
    StateUpdateContext updateContext;
    // Only `live` gets the tag. The saves below show how each kind of tag argument falls back to
    // it.
    live.metaData.programTag.getModifier().setValue("live tag", updateContext);

    auto const named = binaryTree(save(PluginStateTransmitter::Format::Binary, "Pump", std::nullopt));
    // An explicitly empty tag writes no ProgramTag at all, even though `live` has one. Only
    // `std::nullopt` falls back to the live tag.
    auto const untagged = binaryTree(save(PluginStateTransmitter::Format::Binary, {}, juce::String()));
    auto const tagged =
        binaryTree(save(PluginStateTransmitter::Format::Binary, {}, juce::String("request tag")));

    EXPECT_EQ(named["ProgramName"].toString(), "Pump");
    EXPECT_EQ(named["ProgramTag"].toString(), "live tag");
    EXPECT_FALSE(named.hasProperty("timestamp"));
    EXPECT_FALSE(untagged.hasProperty("ProgramTag"));
    EXPECT_EQ(tagged["ProgramTag"].toString(), "request tag");
    // Saving with the name "Pump" stamps only the written root and never renames the live
    // document.
    EXPECT_EQ(live.metaData.programName.getValue(), "Init");
}

TEST_F(TransmitterFixture, EveryFormatRoundTripsTheLiveDocument)
{
    edit(live);
    // A name with non-ASCII UTF-8 characters and the XML-special characters <, &, " and >, so
    // every format must carry text that needs encoding and escaping.
    auto const name = juce::String(juce::CharPointer_UTF8("K\xc3\xb6nig \xe2\x99\xab <&\">"));
    for (auto const format : {PluginStateTransmitter::Format::Binary, PluginStateTransmitter::Format::Zip,
                              PluginStateTransmitter::Format::Xml, PluginStateTransmitter::Format::ZipFile})
    {
        auto const bytes = save(format, name);
        auto const result = transmitter.loadStateDocument(requestOf(bytes));

        // The format's enum value and the joined errors are printed, so a failing loop pass shows
        // which format broke.
        ASSERT_TRUE(result.success) << static_cast<int>(format) << result.errors.joinIntoString("|");
        auto& document = loaded(result);
        EXPECT_FLOAT_EQ(document.mix.getValue(), 0.25f);
        EXPECT_EQ(document.usedWave.getValue(), Defs::WaveId::Wave6);
        EXPECT_TRUE(document.bandOn.getValue());
        EXPECT_EQ(document.waves.getElement(3)->getPoints().size(), 3u);
        EXPECT_EQ(document.metaData.programName.getValue(), name);
        // `requestOf` defaults the requester to PresetManager, and loading records it in the
        // loaded document's metadata.
        EXPECT_EQ(document.metaData.requester.getValue(), LoadingRequester::PresetManager);
        EXPECT_TRUE(result.errors.isEmpty()) << result.errors.joinIntoString("|");
        EXPECT_NE(result.environment, nullptr);
        EXPECT_NE(result.services, nullptr);
    }
    EXPECT_TRUE(transmitter.getLoaderChain().getLoaders().size() == 6);
    // The factory lists its versions as 3, 1, 4, 2. The transmitter reports them in ascending
    // order and takes the highest as current.
    EXPECT_EQ(transmitter.getSupportedVersions(), juce::StringArray({"1", "2", "3", "4"}));
    EXPECT_EQ(transmitter.getCurrentVersion(), "4");
}

TEST_F(TransmitterFixture, TheRequestsProgramNameWinsOverTheStoredOne)
{
    auto const stored = save(PluginStateTransmitter::Format::Binary, "Stored");
    auto const unnamed = save(PluginStateTransmitter::Format::Binary);
    auto tree = binaryTree(unnamed);
    // Removing ProgramName from a saved tree gives a document that stores no name at all.
    tree.removeProperty("ProgramName", nullptr);
    auto const nameless = binaryOf(tree);

    auto request = requestOf(stored);
    request.programName = "Requested";
    // Four cases in turn: a requested name overrides a stored one, a stored name is kept when none
    // is requested, "Init" is used when neither exists, and a requested name also fills a nameless
    // document.
    EXPECT_EQ(loaded(transmitter.loadStateDocument(request)).metaData.programName.getValue(), "Requested");
    EXPECT_EQ(loaded(transmitter.loadStateDocument(requestOf(stored))).metaData.programName.getValue(),
              "Stored");
    EXPECT_EQ(loaded(transmitter.loadStateDocument(requestOf(nameless))).metaData.programName.getValue(),
              "Init");
    request = requestOf(nameless);
    request.programName = "Requested";
    EXPECT_EQ(loaded(transmitter.loadStateDocument(request)).metaData.programName.getValue(), "Requested");
}

TEST_F(TransmitterFixture, OlderVersionsAreTranslatedAndUnknownOnesRefused)
{
    using namespace StoredDocuments;
    auto version3 = document("3", membersOfVersion3("3"));
    auto version3Result = transmitter.loadStateDocument(requestOf(binaryOf(version3)));
    ASSERT_TRUE(version3Result.success) << version3Result.errors.joinIntoString("|");
    // The version-3 tree is translated up to the current version, and the stored mix of 0.75
    // survives.
    EXPECT_FLOAT_EQ(loaded(version3Result).mix.getValue(), 0.75f);

    struct Case
    {
        char const* what;
        juce::ValueTree tree;
        juce::String error;
    };
    auto withoutVersion = document("4", membersOfVersion3("3"));
    // The root still says "4", but with the metadata emptied the load reports `versionNotFound`.
    // The version is therefore not taken from the root property alone.
    withoutVersion.getChildWithProperty("id", "metaData").removeAllChildren(nullptr);
    // Root "7" is refused even though the metadata says 4. Both refusals name the product and
    // version found in the stored metadata.
    Case const cases[] = {
        {"newer version", document("5", membersOfVersion3("5")), "Document was created with Tovrel 1.2.0."},
        {"version of the node unknown", document("7", membersOfVersion3("4")),
         "Document was created with Tovrel 1.2.0."},
        {"no version", withoutVersion, PluginStateTransmitter::versionNotFound},
    };
    for (auto const& c : cases)
    {
        auto const result = transmitter.loadStateDocument(requestOf(binaryOf(c.tree)));
        EXPECT_FALSE(result.success) << c.what;
        // Each case must give exactly one error, so extra messages would also fail the test.
        EXPECT_EQ(result.errors, juce::StringArray(c.error)) << c.what;
    }
}

TEST_F(TransmitterFixture, DecoderMessagesAndRepairsDoNotFailTheLoad)
{
    auto tree = binaryTree(save(PluginStateTransmitter::Format::Binary));
    // 7.5 is outside the range of mix. The load reads it as 1.0 and does not fail.
    tree.getChildWithProperty("id", "mix").setProperty("value", 7.5, nullptr);
    tree.removeChild(tree.getChildWithProperty("id", "bandOn"), nullptr);

    auto const result = transmitter.loadStateDocument(requestOf(binaryOf(tree)));

    EXPECT_TRUE(result.success);
    // The out-of-range mix and the missing bandOn member together produce one error and one
    // warning, and `success` stays true.
    EXPECT_EQ(result.errors.size(), 1);
    EXPECT_EQ(result.warnings.size(), 1);
    EXPECT_FLOAT_EQ(loaded(result).mix.getValue(), 1.0f);
}

TEST_F(TransmitterFixture, TheLegacyLoaderFindsItsServiceOnceTheServiceIsRegistered)
{
    // The legacy loader looks up its transmitter through the services. Until registration it finds
    // nothing, and after registration the same loader finds it, so the lookup is not fixed when
    // the loader is built.
    EXPECT_EQ(transmitter.getLegacyLoader().getTransmitter(), nullptr);

    services.get().registerExternalService(ServiceDomain::shared, PluginStateTransmitter::interfaceName(),
                                           &transmitter);

    EXPECT_EQ(transmitter.getLegacyLoader().getTransmitter(), &transmitter);
}
