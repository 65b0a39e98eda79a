/*
 * Checks that FileAttributes::query reports a regular file's permission bits exactly as chmod set
 * them, along with the current user as owner and a non-empty group name. A folder, a missing file
 * or an empty path gives no value.
 */
#include "services/FileAttributes.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

TEST(FileAttributes, ReportsPermissionBitsAndOwningAccountsOfAFile)
{
    const juce::TemporaryFile temporary;
    const auto file = temporary.getFile();
    ASSERT_TRUE(file.replaceWithText("x"));

    // Mode 0 is included: reading a file's attributes needs no read permission on the file itself.
    for (const int permissions : {0640, 0600, 0})
    {
        ASSERT_EQ(chmod(file.getFullPathName().toRawUTF8(), static_cast<mode_t>(permissions)), 0);
        const auto attributes = FileAttributes::query(file);

        ASSERT_TRUE(attributes.has_value());
        EXPECT_EQ(attributes->permissions, permissions);
        // The expected owner is the account of the process's real user id.
        EXPECT_EQ(attributes->ownerName, juce::String::fromUTF8(getpwuid(getuid())->pw_name));
        EXPECT_TRUE(attributes->groupName.isNotEmpty());
    }
}

TEST(FileAttributes, FoldersMissingFilesAndEmptyPathsGiveNothing)
{
    EXPECT_FALSE(
        FileAttributes::query(juce::File::getSpecialLocation(juce::File::tempDirectory)).has_value());
    EXPECT_FALSE(FileAttributes::query(juce::File("/nonexistent/tovrel.plist")).has_value());
    EXPECT_FALSE(FileAttributes::query(juce::File()).has_value());
}
