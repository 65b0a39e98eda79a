#include "services/FilePreferenceStore.h"
#include "services/StateDocumentLimits.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
const juce::String appId = "com.morvane.Tovrel2";

class FilePreferenceStoreTest : public ::testing::Test
{
protected:
    void TearDown() override { folder.deleteRecursively(); }

    juce::File folder = juce::File::createTempFile("prefs");
};
} // namespace

TEST_F(FilePreferenceStoreTest, ValuesRoundTripBetweenTwoStoreObjects)
{
    const juce::StringArray values{"",
                                   "125",
                                   "  blanks around  ",
                                   "line one\nline two\r\nline three",
                                   "<tag attr=\"x\">&amp; 'q'</tag>",
                                   juce::String::fromUTF8("Gr\xc3\xbc\xc3\x9f"
                                                          "e \xe2\x9c\x93"),
                                   juce::String::repeatedString("long ", 2000)};
    FilePreferenceStore writer(folder);
    FilePreferenceStore reader(folder);

    for (int i = 0; i < values.size(); ++i)
        ASSERT_TRUE(writer.write(appId, "key" + juce::String(i), values[i]).wasOk());

    for (int i = 0; i < values.size(); ++i)
        EXPECT_EQ(reader.read(appId, "key" + juce::String(i)), values[i]) << "value " << i;
}

TEST_F(FilePreferenceStoreTest, AbsentFileKeyOrApplicationReadsEmpty)
{
    FilePreferenceStore store(folder);
    EXPECT_EQ(store.read(appId, "Scaling"), "");

    ASSERT_TRUE(store.write(appId, "Scaling", "150").wasOk());
    EXPECT_EQ(store.read(appId, "Sync"), "");
    EXPECT_EQ(store.read("com.other.App", "Scaling"), "");
}

TEST_F(FilePreferenceStoreTest, RewritingAValueKeepsTheOthersInAPropertyList)
{
    FilePreferenceStore store(folder);
    ASSERT_TRUE(store.write(appId, "Scaling", "150").wasOk());
    ASSERT_TRUE(store.write(appId, "FxpDirectory", "/tmp").wasOk());
    ASSERT_TRUE(store.write(appId, "Scaling", "75").wasOk());

    EXPECT_EQ(store.read(appId, "Scaling"), "75");
    EXPECT_EQ(store.read(appId, "FxpDirectory"), "/tmp");

    const auto xml = juce::parseXML(store.getFile(appId));
    ASSERT_NE(xml, nullptr);
    EXPECT_TRUE(xml->hasTagName("plist"));
    EXPECT_EQ(xml->getChildByName("dict")->getNumChildElements(), 4);
    EXPECT_EQ(store.getFile(appId), folder.getChildFile(appId + ".plist"));
}

TEST_F(FilePreferenceStoreTest, ForeignEntriesReadEmptyAndSurviveWrites)
{
    FilePreferenceStore store(folder);
    ASSERT_TRUE(folder.createDirectory().wasOk());
    ASSERT_TRUE(store.getFile(appId).replaceWithText(
        "<plist version=\"1.0\"><dict><key>Count</key><integer>5</integer>"
        "<key>Scaling</key><string>125</string></dict></plist>"));

    EXPECT_EQ(store.read(appId, "Count"), "");
    EXPECT_EQ(store.read(appId, "Scaling"), "125");

    ASSERT_TRUE(store.write(appId, "Sync", "x").wasOk());
    EXPECT_TRUE(store.getFile(appId).loadFileAsString().contains("<integer>5</integer>"));
    EXPECT_EQ(store.read(appId, "Scaling"), "125");
}

TEST_F(FilePreferenceStoreTest, UnreadableFileCountsAsEmptyAndIsReplacedByAWrite)
{
    FilePreferenceStore store(folder);

    for (const auto* content : {"not xml at all", "<other><dict/></other>", "<plist><array/></plist>", "",
                                "<plist><dict><key>Scaling</key><key>Sync</key><string>1</"
                                "string><key>Scaling</key></dict></plist>"})
    {
        ASSERT_TRUE(folder.createDirectory().wasOk());
        ASSERT_TRUE(store.getFile(appId).replaceWithText(content));
        EXPECT_EQ(store.read(appId, "Scaling"), "") << content;

        ASSERT_TRUE(store.write(appId, "Scaling", "200").wasOk());
        EXPECT_EQ(store.read(appId, "Scaling"), "200") << content;
    }

    EXPECT_EQ(store.read(appId, "Sync"), "1");
}

// The file is read by every instance as it is built: one the document guard refuses (nested far too deep
// for the parser's stack, larger than any document, or naming a character beyond Unicode) reads as empty
// preferences, and the next write replaces it.
TEST_F(FilePreferenceStoreTest, AFileTheDocumentGuardRefusesReadsAsEmpty)
{
    FilePreferenceStore store(folder);
    const juce::String head = "<?xml version=\"1.0\"?><plist><dict><key>Scaling</key><string>125</string>";
    const juce::String tail = "</dict></plist>";
    const juce::String refused[]{
        head + juce::String::repeatedString("<dict>", 200000) +
            juce::String::repeatedString("</dict>", 200000) + tail,
        head + "<key>Sync</key><string>" +
            juce::String::repeatedString("x", static_cast<int>(StateDocumentLimits::maxBytes)) + "</string>" +
            tail,
        head + "<key>Sync</key><string>&#x110000;</string>" + tail};

    for (const auto& content : refused)
    {
        ASSERT_TRUE(folder.createDirectory().wasOk());
        ASSERT_TRUE(store.getFile(appId).replaceWithText(content));
        EXPECT_EQ(store.read(appId, "Scaling"), "") << content.substring(0, 100);

        ASSERT_TRUE(store.write(appId, "Sync", "1").wasOk());
        EXPECT_EQ(store.read(appId, "Sync"), "1");
    }
}

TEST_F(FilePreferenceStoreTest, AFailedWriteIsReported)
{
    ASSERT_TRUE(folder.replaceWithText("a file where the folder should be"));
    FilePreferenceStore store(folder);

    const auto result = store.write(appId, "Scaling", "125");

    EXPECT_TRUE(result.failed());
    EXPECT_TRUE(result.getErrorMessage().contains("preferences"));
    EXPECT_EQ(store.read(appId, "Scaling"), "");
}

TEST_F(FilePreferenceStoreTest, ConcurrentWritersFromSeveralStoresLoseNothing)
{
    constexpr int writesPerThread = 40;
    std::vector<std::thread> threads;

    for (int t = 0; t < 3; ++t)
        threads.emplace_back(
            [this, t]
            {
                FilePreferenceStore store(folder);

                for (int i = 0; i < writesPerThread; ++i)
                    EXPECT_TRUE(
                        store.write(appId, "t" + juce::String(t) + "_" + juce::String(i), "v").wasOk());
            });

    for (auto& thread : threads)
        thread.join();

    FilePreferenceStore reader(folder);

    for (int t = 0; t < 3; ++t)
        for (int i = 0; i < writesPerThread; ++i)
            EXPECT_EQ(reader.read(appId, "t" + juce::String(t) + "_" + juce::String(i)), "v");
}
