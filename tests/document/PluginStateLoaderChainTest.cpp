/*
 * Tests the state loader chain by feeding it raw bytes and checking which loader claims them and
 * what reaches the reader. RecordingContext wires six loaders into one chain and acts as both
 * loader context and state factory. Every tree a loader decodes therefore lands in
 * readStateDocument, and every request without data lands in createDefaultState, where the tests
 * can inspect them. The helpers build inputs: documentBytes writes the test tree in a given
 * format, zlibPacked and zipFilePacked wrap bytes behind their markers, and xmlOfSize pads XML to
 * an exact length. The tests cover format detection, reading each format, nested unpacking, error
 * texts and the default-document path.
 */
#include "document/PluginStateLoaderChain.h"
#include "document/BinaryLoader.h"
#include "document/DocumentConverter.h"
#include "document/DocumentConverterWrapper.h"
#include "document/DocumentTestTrees.h"
#include "document/InitialisedTexts.h"
#include "document/LegacyBankStateLoader.h"
#include "document/NullLoader.h"
#include "document/PluginStateFactory.h"
#include "document/PluginStateLoaderContext.h"
#include "document/PluginStateTransmitter.h"
#include "document/StateDocumentWriter.h"
#include "document/XmlLoader.h"
#include "document/ZipFileLoader.h"
#include "document/ZipLoader.h"
#include "services/StateDocumentLimits.h"
#include "shell/ServiceProvider.h"
#include "state/ComplexTypeDescriptor.h"
#include "state/VersionedTypeDescriptor.h"

#include <gtest/gtest.h>

namespace
{
// The loader chain of the document service over a reader that only records what reaches it. The legacy
// loader asks a document service registered on the same class for it.
class RecordingContext : public PluginStateLoaderContext, public PluginStateFactory
{
public:
    // versioned chooses whether the state descriptor wraps the PluginState complex type in a
    // VersionedTypeDescriptor. The last test passes false to see how legacy records are judged for
    // an unversioned class.
    explicit RecordingContext(bool versioned = true)
    {
        auto inner = std::make_unique<ComplexTypeDescriptor>("PluginState");
        if (versioned)
            descriptor = std::make_unique<VersionedTypeDescriptor>(std::move(inner));
        else
            descriptor = std::move(inner);
        // The registration holds a pointer to the member transmitter. Members are initialised
        // before the constructor body runs, so transmitter already exists here.
        services.registerExternalService(ServiceDomain::shared, PluginStateTransmitter::interfaceName(),
                                         &transmitter);
    }

    // Forwarding to the chain lets a loader that unpacks a container hand the inner bytes back
    // through every loader again, as the nesting test checks.
    PluginStateLoader::Result dispatchToMatchingLoader(PluginStateLoader::Request const& request) override
    {
        return chain.dispatchToMatchingLoader(request);
    }
    PluginStateLoader::Result readStateDocument(juce::ValueTree const& document,
                                                PluginStateLoader::Request const& request) override
    {
        // The tree and the request are recorded before the validity check, so a test can see what
        // reached the reader even when the load fails. An invalid tree yields the "ValueTree
        // invalid." text that the failure tests expect.
        read = document;
        lastRequest = request;
        if (!document.isValid())
            return PluginStateLoader::Result::failure("ValueTree invalid.");
        PluginStateLoader::Result result;
        result.success = true;
        return result;
    }
    PluginStateLoader::Result createDefaultState(PluginStateLoader::Request const& request) override
    {
        // Counting the calls lets tests tell the default-document path, taken for a request
        // without data, from a failed load, which must leave the count at zero.
        ++defaultStates;
        lastRequest = request;
        PluginStateLoader::Result result;
        result.success = true;
        return result;
    }
    // descriptor is set in the constructor and dereferenced here, so it must stay non-null while
    // the context is in use.
    TypeDescriptor const& getStateDescriptor() const override { return *descriptor; }
    // The legacy loader needs no document.
    std::unique_ptr<PluginStateBase> createState() override { return nullptr; }
    VersionList getVersionList() const override { return {}; }
    AbstractDocumentConverterWrapper const& getDocumentConverter() const override
    {
        // Both this context and the legacy loader below take the converter from the same shared
        // instance.
        return DocumentConverterWrapper<DocumentConverter>::getShared();
    }

    std::unique_ptr<TypeDescriptor> descriptor;
    // Declaration order matters here. services precedes the transmitter and the legacy loader that
    // take it, and every loader precedes the chain that holds its address, so each object is
    // constructed before it is used.
    ServiceProvider services;
    PluginStateTransmitter transmitter{services, *this, {}};
    BinaryLoader binary{*this};
    NullLoader null{*this};
    ZipLoader zip{*this};
    ZipFileLoader zipFile{*this};
    XmlLoader xml{*this};
    LegacyBankStateLoader legacy{services, getDocumentConverter()};
    // takerOf walks getLoaders in this order and returns the first loader that accepts, so binary
    // detection is tried before zip, XML and legacy.
    PluginStateLoaderChain chain{{&binary, &null, &zip, &zipFile, &xml, &legacy}};

    juce::ValueTree read;
    PluginStateLoader::Request lastRequest;
    int defaultStates = 0;
};

std::string bytesOf(juce::MemoryBlock const& block)
{
    // The constructor that takes a size copies every byte, zeros included, instead of stopping at
    // the first NUL.
    return std::string(static_cast<char const*>(block.getData()), block.getSize());
}

PluginStateLoader::Request requestOf(std::string const& bytes)
{
    // The request points into bytes without copying them, so the string must outlive every use of
    // the request.
    PluginStateLoader::Request request;
    request.data = bytes.data();
    request.size = static_cast<int>(bytes.size());
    return request;
}

std::string documentBytes(StateDocumentFormat format, juce::ValueTree const& tree = makeDocumentTestTree())
{
    juce::MemoryBlock block;
    // Tests read the writer's own output, so each loader is checked against what
    // StateDocumentWriter produces for that format.
    StateDocumentWriter::write(tree, format, block);
    return bytesOf(block);
}

std::string zlibPacked(std::string const& content)
{
    juce::MemoryOutputStream packed;
    // writeString appends a zero byte after the text, which is why the detection cases spell the
    // zip marker as "#zip#" followed by "\0".
    packed.writeString("#zip#");
    {
        // The compressor's scope ends before the block is read, so its destructor flushes the
        // final compressed data into packed.
        juce::GZIPCompressorOutputStream compressor(packed);
        compressor.write(content.data(), content.size());
    }
    return bytesOf(packed.getMemoryBlock());
}

std::string zipFilePacked(std::string const& content, char const* entryName = "data")
{
    juce::ZipFile::Builder builder;
    // The stream keeps its own copy of content, and it is compressed at level 9. The builder takes
    // ownership of the stream. entryName defaults to "data"; other names produce an archive
    // without that entry.
    builder.addEntry(new juce::MemoryInputStream(content.data(), content.size(), true), 9, entryName, {});
    juce::MemoryOutputStream packed;
    packed.writeString("#zipFile#");
    builder.writeToStream(packed, nullptr);
    return bytesOf(packed.getMemoryBlock());
}

std::string xmlOfSize(size_t size)
{
    // This builds XML of exactly size bytes: a prolog and a root with one attribute, then a
    // comment padded with dashes. For 213 the text is resized to 210 characters, and "-->" brings
    // it to 213. size must exceed this head's length by at least 3, or resize cuts into the head.
    auto text = std::string("<?xml version=\"1.0\"?><PluginState a=\"1\"/><!--");
    text.resize(size - 3, '-');
    return text + "-->";
}

juce::String binaryDataError()
{
    return initialisedTexts().errorPresetFailedToLoadBinaryData.getText();
}

PluginStateLoader* takerOf(RecordingContext const& context, std::string const& bytes)
{
    // Only canLoad is asked here and nothing is read, so this isolates detection from loading. The
    // result is nullptr when no loader accepts.
    for (auto* loader : context.chain.getLoaders())
        if (loader->canLoad(requestOf(bytes)))
            return loader;
    return nullptr;
}
} // namespace

TEST(PluginStateLoaderChain, EachFormatGoesToItsLoader)
{
    RecordingContext context;
    // A zero-filled record whose leading four-byte word reads as version 0.
    std::string const legacyRecord(7808, '\0');
    struct Case
    {
        char const* what;
        std::string bytes;
        PluginStateLoader* loader;
    };
    // Each case gives bytes and the first loader expected to claim them, or nullptr for none. The
    // binary and zip markers count only with their zero byte. XML is claimed at 213 bytes but not
    // at 212, and only when an attributed root comes first. A version word of 0 or -1 goes to the
    // legacy loader, while 1 goes nowhere.
    Case const cases[] = {
        {"type name and zero byte", std::string("PluginState\0", 12) + "x", &context.binary},
        {"type name and zero byte only", std::string("PluginState\0", 12), &context.binary},
        {"type name without zero byte", "PluginStateXYZ", nullptr},
        {"zip marker", std::string("#zip#\0x", 7), &context.zip},
        {"zip marker and zero byte only", std::string("#zip#\0", 6), &context.zip},
        {"zip marker without zero byte", "#zip#", nullptr},
        {"zip file marker", std::string("#zipFile#\0x", 11), &context.zipFile},
        {"XML of 213 bytes", xmlOfSize(213), &context.xml},
        {"XML of 212 bytes", xmlOfSize(212), nullptr},
        {"XML with a comment before the root",
         std::string("<?xml version=\"1.0\"?><!-- c --><PluginState a=\"1\"/>").append(200, ' '), nullptr},
        {"XML whose root has no attribute",
         std::string("<?xml version=\"1.0\"?><PluginState/>").append(200, ' '), nullptr},
        {"legacy version word 0", legacyRecord, &context.legacy},
        {"legacy version word -1", std::string("\xff\xff\xff\xff", 4), &context.legacy},
        {"version word 1", std::string("\x01\0\0\0", 4), nullptr},
        {"three bytes", std::string(3, '\0'), nullptr},
    };

    for (auto const& c : cases)
        EXPECT_EQ(takerOf(context, c.bytes), c.loader) << c.what;
    PluginStateLoader::Request const empty;
    // A default request carries no data, so the null loader is asked directly instead of through
    // takerOf, which needs bytes.
    EXPECT_TRUE(context.null.canLoad(empty));
    EXPECT_EQ(context.chain.getLoaders().size(), 6u);
}

TEST(PluginStateLoaderChain, ReadsEveryFormatIntoTheSameTree)
{
    auto const tree = makeDocumentTestTree();
    for (auto const format : {StateDocumentFormat::Binary, StateDocumentFormat::Zip, StateDocumentFormat::Xml,
                              StateDocumentFormat::ZipFile})
    {
        // A fresh context for each format keeps read and lastRequest from holding an earlier
        // format's tree.
        RecordingContext context;
        auto const bytes = documentBytes(format);

        auto const result = context.dispatchToMatchingLoader(requestOf(bytes));

        EXPECT_TRUE(result.success) << static_cast<int>(format);
        // The check compares type, child count and ProgramName, not full equality of the two
        // trees.
        EXPECT_EQ(context.read.getType(), tree.getType()) << static_cast<int>(format);
        EXPECT_EQ(context.read.getNumChildren(), tree.getNumChildren()) << static_cast<int>(format);
        EXPECT_EQ(context.read["ProgramName"].toString(), tree["ProgramName"].toString());
    }
}

TEST(PluginStateLoaderChain, UnpackedDocumentsKeepTheRequestAndGoThroughTheWholeChainAgain)
{
    RecordingContext context;
    auto const binary = documentBytes(StateDocumentFormat::Binary);
    // There are three layers: a zip file around two zlib streams around a binary tree. Each
    // unpacking sends the inner bytes through the whole chain again. The reader therefore finally
    // sees unpackNesting 3, with the caller's programName and requester carried through.
    auto const packed = zipFilePacked(zlibPacked(zlibPacked(binary)));
    auto request = requestOf(packed);
    request.programName = "Named";
    request.requester = LoadingRequester::PresetManager;

    auto const result = context.dispatchToMatchingLoader(request);

    EXPECT_TRUE(result.success);
    EXPECT_TRUE(context.read.isValid());
    EXPECT_EQ(context.lastRequest.programName, "Named");
    EXPECT_EQ(context.lastRequest.requester, LoadingRequester::PresetManager);
    EXPECT_EQ(context.lastRequest.unpackNesting, 3);
}

TEST(PluginStateLoaderChain, FailuresCarryTheirTexts)
{
    auto const binary = documentBytes(StateDocumentFormat::Binary);
    auto const zip = documentBytes(StateDocumentFormat::Zip);
    auto nested = binary;
    // Packing maxUnpackNesting + 1 times puts one layer beyond the limit, so unpacking must stop
    // with the binary-data error.
    for (int i = 0; i <= StateDocumentLimits::maxUnpackNesting; ++i)
        nested = zlibPacked(nested);
    // Documents that load but for the bytes that follow them, which their readers would pass over.
    auto const beyondTheSizeLimit = [](std::string document)
    {
        // Spaces pad the document to one byte past maxBytes.
        document.resize(StateDocumentLimits::maxBytes + 1, ' ');
        return document;
    };
    struct Case
    {
        char const* what;
        std::string bytes;
        juce::String error;
    };
    // Each case expects exactly one error text. Unpacking formats report the binary-data text, the
    // reader reports "ValueTree invalid.", and bytes that no loader claims, even after unpacking,
    // report "No matching Loader found.".
    Case const cases[] = {
        {"no loader", "nothing we know", "No matching Loader found."},
        {"binary tree cut short", binary.substr(0, binary.size() - 1), "ValueTree invalid."},
        {"zip marker and nothing after", std::string("#zip#\0", 6), binaryDataError()},
        {"zip stream cut short", zip.substr(0, zip.size() - 1), binaryDataError()},
        {"zip stream of nothing", zlibPacked(""), binaryDataError()},
        {"packed too often", nested, binaryDataError()},
        {"zip file with an empty data entry", zipFilePacked(""), binaryDataError()},
        {"unpacked content no loader takes", zlibPacked("neither"), "No matching Loader found."},
        {"binary tree beyond the size limit", beyondTheSizeLimit(binary), "ValueTree invalid."},
        {"XML beyond the size limit", beyondTheSizeLimit(xmlOfSize(213)), "ValueTree invalid."},
        {"zip stream beyond the size limit", beyondTheSizeLimit(zip), binaryDataError()},
        {"legacy record", std::string(7808, '\0'), LegacyBankStateLoader::legacyNotSupported},
    };

    for (auto const& c : cases)
    {
        RecordingContext context;
        auto const result = context.dispatchToMatchingLoader(requestOf(c.bytes));
        EXPECT_FALSE(result.success) << c.what;
        EXPECT_EQ(result.errors, juce::StringArray(c.error)) << c.what;
        // A failed load must never fall back to making a default document.
        EXPECT_EQ(context.defaultStates, 0) << c.what;
    }
}

TEST(PluginStateLoaderChain, AZipFileWithoutADataEntryOrThatIsNoArchiveFailsWithoutAText)
{
    auto const binary = documentBytes(StateDocumentFormat::Binary);

    // The first input is an archive whose only entry is named "other"; the second is a marker
    // followed by bytes that are no archive. Both fail with an empty error list, unlike the empty
    // data entry in the previous test, which carries the binary-data text.
    for (auto const& bytes : {zipFilePacked(binary, "other"), std::string("#zipFile#\0garbage", 17)})
    {
        RecordingContext context;
        auto const result = context.dispatchToMatchingLoader(requestOf(bytes));
        EXPECT_FALSE(result.success);
        EXPECT_TRUE(result.errors.isEmpty()) << result.errors.joinIntoString("; ");
        EXPECT_EQ(context.defaultStates, 0);
    }
}

TEST(PluginStateLoaderChain, ARequestWithoutDataMakesADefaultDocument)
{
    RecordingContext context;
    PluginStateLoader::Request request;
    // A size given without data still counts as a request without data, so the chain makes exactly
    // one default document instead of reading.
    request.size = 100;

    EXPECT_TRUE(context.dispatchToMatchingLoader(request).success);
    EXPECT_EQ(context.defaultStates, 1);
}

TEST(PluginStateLoaderChain, LegacyDocumentsOfAnUnversionedClassAreOfADifferentPluginVersion)
{
    RecordingContext context(false);

    // Under an unversioned descriptor, this zero-filled record reports the
    // different-plugin-version text rather than the not-supported text given for the 7808-byte
    // record.
    auto const result = context.dispatchToMatchingLoader(requestOf(std::string(7804, '\0')));

    EXPECT_EQ(result.errors, juce::StringArray(LegacyBankStateLoader::differentPluginVersion));
}
