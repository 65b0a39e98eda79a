/*
 * Checks how preference keys name their stored entries, and that a value written under one key
 * version or application id is not read through another. Versioned keys append the product version
 * to their name, so an older version's value is not seen. The second test runs against an
 * in-memory store set up by ScopedPreferenceStore.
 */
#include "services/PreferenceKeys.h"
#include "services/MemoryPreferenceStore.h"
#include "services/Preferences.h"
#include "services/ScopedPreferenceStore.h"

#include <gtest/gtest.h>

namespace preference_keys_test
{
namespace
{
const juce::String appId = "com.morvane.Tovrel2";
}

TEST(PreferenceKeys, StoredNamesAddTheProductVersionToVersionedKeys)
{
    using namespace PreferenceKeys;
    // Only keys whose stored name ends in 2.0.9 are versioned. The rest keep their bare name, so
    // their values carry over between versions.
    const std::vector<std::pair<const PreferenceKey*, const char*>> keys{
        {&LibraryPath2, "LibraryPath2"},
        {&ShowLegacyPresets, "ShowLegacyPresets"},
        {&Scaling, "Scaling"},
        {&UseOpenGl, "UseOpenGl"},
        {&ColourMode, "ColourMode"},
        {&Polyphony, "Polyphony"},
        {&UseConstantBaseLatency, "UseConstantBaseLatency"},
        {&DownloadFileDialog, "DownloadFileDialog2.0.9"},
        {&MasterPolyphony, "MasterPolyphony2.0.9"},
        {&SnapToGridByDefault, "SnapToGridByDefault"},
        {&SnapPitchToGridByDefault, "SnapPitchToGridByDefault"},
        {&FxpDirectory, "FxpDirectory"},
        {&LastUpdateCheck, "LastUpdateCheck2.0.9"},
        {&LastUpdateCheckWorked, "LastUpdateCheckWorked2.0.9"},
        {&LastUpdateCheckMessage, "LastUpdateCheckMessage2.0.9"},
        {&TextsFilePath, "TextsFilePath"},
        {&Sync, "Sync"}};

    for (const auto& [key, storedName] : keys)
        EXPECT_EQ(key->getStoredName(), storedName);
}

TEST(PreferenceKeys, VersionedValuesAreNotSeenByAnotherVersion)
{
    ScopedPreferenceStore scope(std::make_shared<MemoryPreferenceStore>());
    // A key of the same name at 2.0.8 stands for what an older version wrote. Its stored name is
    // LastUpdateCheck2.0.8, not the LastUpdateCheck2.0.9 the current key reads.
    const PreferenceKeyWithVersion olderLastCheck("LastUpdateCheck", "2.0.8");

    ASSERT_TRUE(writePreference(appId, olderLastCheck, "1700000000").wasOk());
    ASSERT_TRUE(writePreference(appId, PreferenceKeys::Scaling, "125").wasOk());

    EXPECT_EQ(readPreference(appId, olderLastCheck), "1700000000");
    EXPECT_EQ(readPreference(appId, PreferenceKeys::LastUpdateCheck), "");
    EXPECT_EQ(readPreference(appId, PreferenceKeys::Scaling), "125");
    // The application id separates values too: the same key under another id reads empty.
    EXPECT_EQ(readPreference("com.other.App", PreferenceKeys::Scaling), "");
}
} // namespace preference_keys_test
