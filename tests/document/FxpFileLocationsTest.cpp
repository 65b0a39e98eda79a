/*
 * Tests FxpFileLocations: the folder a file chooser starts in, the folder remembered in
 * Preferences, the file name proposed from a program name, and the extension that gets appended.
 * Each fixture test gets a preferences store under a test-only name, with the FXP folder key
 * cleared, and an empty temporary folder. Tests that depend on a home folder point HOME at that
 * temporary folder with ScopedEnvironment, so the documents folder resolves inside it and can be
 * created or left missing at will.
 */
#include "document/FxpFileLocations.h"

#include "services/PreferenceKeys.h"
#include "services/Preferences.h"
#include "shell/ServiceProvider.h"
#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

namespace
{
class FxpFileLocationsTest : public ::testing::Test
{
protected:
    // Declared before preferences, which is built with its address, because members are
    // constructed in declaration order.
    ServiceProvider services;
    Preferences preferences{&services, "com.morvane.Tovrel2.test"};
    // A TemporaryFile only names a path; SetUp makes it a directory and TearDown removes it with
    // everything inside.
    juce::TemporaryFile folder;

    void SetUp() override
    {
        ASSERT_TRUE(folder.getFile().createDirectory());
        // Clearing the key keeps a value left by an earlier run from choosing the start folder.
        preferences.write(PreferenceKeys::FxpDirectory, {});
    }
    void TearDown() override { folder.getFile().deleteRecursively(); }
};

juce::File documents()
{
    // Called only after a test has set HOME, so it names the documents folder under that home.
    return juce::File::getSpecialLocation(juce::File::userDocumentsDirectory);
}
} // namespace

TEST_F(FxpFileLocationsTest, StartsInTheRememberedFolderWhileItExists)
{
    ScopedEnvironment home("HOME", folder.getFile().getFullPathName().toRawUTF8());
    ASSERT_TRUE(documents().createDirectory().wasOk());
    EXPECT_EQ(FxpFileLocations::getFxpDirectory(preferences), documents());

    // What gets remembered is the chosen file's parent folder, stored as its full path.
    FxpFileLocations::rememberFxpDirectory(preferences, folder.getFile().getChildFile("chosen.fxp"));
    EXPECT_EQ(preferences.read(PreferenceKeys::FxpDirectory), folder.getFile().getFullPathName());
    EXPECT_EQ(FxpFileLocations::getFxpDirectory(preferences), folder.getFile());

    auto const remembered = folder.getFile().getChildFile("remembered");
    ASSERT_TRUE(remembered.createDirectory().wasOk());
    FxpFileLocations::rememberFxpDirectory(preferences, remembered.getChildFile("chosen.fxp"));
    EXPECT_EQ(FxpFileLocations::getFxpDirectory(preferences), remembered);

    // Once the remembered folder is gone, the start folder falls back to documents again.
    ASSERT_TRUE(remembered.deleteRecursively());
    EXPECT_EQ(FxpFileLocations::getFxpDirectory(preferences), documents());
}

// A fresh home often has no documents folder: a chooser started there could save nowhere.
TEST_F(FxpFileLocationsTest, WithoutADocumentsFolderStartsInTheHomeFolder)
{
    ScopedEnvironment home("HOME", folder.getFile().getFullPathName().toRawUTF8());
    // The documents folder is never created in this test.
    ASSERT_FALSE(documents().exists());
    EXPECT_EQ(FxpFileLocations::getFxpDirectory(preferences), folder.getFile());
}

TEST_F(FxpFileLocationsTest, RemembersNoFolderThatDoesNotExist)
{
    // The parent folder "gone" does not exist, so the key keeps the empty value that SetUp wrote.
    FxpFileLocations::rememberFxpDirectory(preferences, folder.getFile().getChildFile("gone/chosen.fxp"));

    EXPECT_EQ(preferences.read(PreferenceKeys::FxpDirectory), "");
}

// Named as the program is, but for what would leave the folder or fail: a "/" and bytes beyond the longest
// file name (a two-byte character is never cut in half). A leading "~" names no home folder, a leading "."
// hides no file, and neither comes first once zenity has dropped leading white space. Control characters,
// which the dialogs' name boxes break or hide, are left out.
TEST(FxpFileLocations, ProposesAFileNamedAfterTheProgramThatStaysInTheFolder)
{
    juce::File const directory("/presets");
    struct Case
    {
        juce::String programName;
        juce::String fileName;
    };
    auto const e = juce::String::fromUTF8("\xc3\xa9");
    // Worked lengths: 300 x become 251, because 251 plus the 4-byte extension is 255 bytes. The
    // two-byte e stops at 125 repetitions, or 254 bytes, because 126 would make 256. "Init" is
    // replaced but "init" is kept, and "~~/~root" loses every leading "~" even after the "/" is
    // dropped.
    Case const cases[] = {
        {"Init", "Untitled.fxp"},
        {"init", "init.fxp"},
        {"Pump 1", "Pump 1.fxp"},
        {"Kick, Snare #2", "Kick, Snare #2.fxp"},
        {"a\\b:c*d?", "a\\b:c*d?.fxp"},
        {"../../etc/x", "etcx.fxp"},
        {".Deep Kick", "Deep Kick.fxp"},
        {"~.~/.", "Untitled.fxp"},
        {"", "Untitled.fxp"},
        {"/", "Untitled.fxp"},
        {"~Deep Kick", "Deep Kick.fxp"},
        {"~", "Untitled.fxp"},
        {"~~/~root", "root.fxp"},
        {"Deep~Kick~", "Deep~Kick~.fxp"},
        {"   ", "Untitled.fxp"},
        {" ~lead space", "lead space.fxp"},
        {"\t. ~/.\n Kick  ", "Kick  .fxp"},
        {"a\nb", "ab.fxp"},
        {"\x01~\x7f"
         "Kick" +
             juce::String::charToString(0x85) + "\tSnare\r\n",
         "KickSnare.fxp"},
        {juce::String::repeatedString("x", 300), juce::String::repeatedString("x", 251) + ".fxp"},
        {juce::String::repeatedString(e, 300), juce::String::repeatedString(e, 125) + ".fxp"},
    };

    for (auto const& c : cases)
    {
        auto const file = FxpFileLocations::proposeFile(directory, c.programName);
        // Streaming the program name after a failed check names the case that broke.
        EXPECT_EQ(file.getParentDirectory(), directory) << c.programName;
        EXPECT_EQ(file.getFileName(), c.fileName) << c.programName;
    }
}

TEST(FxpFileLocations, AppendsTheExtensionUnlessTheNameHasItInAnyCase)
{
    EXPECT_EQ(FxpFileLocations::withExtension(juce::File("/p/name")).getFileName(), "name.fxp");
    // The existing extension is matched without regard to case and only at the end of the name, so
    // ".fxp.txt" still gets one.
    EXPECT_EQ(FxpFileLocations::withExtension(juce::File("/p/name.FXP")).getFileName(), "name.FXP");
    EXPECT_EQ(FxpFileLocations::withExtension(juce::File("/p/name.fxp.txt")).getFileName(),
              "name.fxp.txt.fxp");
}
