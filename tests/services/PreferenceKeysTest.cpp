#include "services/PreferenceKeys.h"
#include "services/LeadingInteger.h"
#include "services/MemoryPreferenceStore.h"
#include "services/Preferences.h"
#include "services/ProductName.h"
#include "services/ScopedPreferenceStore.h"

#include <gtest/gtest.h>

namespace
{
const juce::String appId = "com.morvane.Tovrel2";
}

TEST(PreferenceKeys, StoredNamesAddTheProductVersionToVersionedKeys)
{
    using namespace PreferenceKeys;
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
    const PreferenceKeyWithVersion olderLastCheck("LastUpdateCheck", "2.0.8");

    ASSERT_TRUE(writePreference(appId, olderLastCheck, "1700000000").wasOk());
    ASSERT_TRUE(writePreference(appId, PreferenceKeys::Scaling, "125").wasOk());

    EXPECT_EQ(readPreference(appId, olderLastCheck), "1700000000");
    EXPECT_EQ(readPreference(appId, PreferenceKeys::LastUpdateCheck), "");
    EXPECT_EQ(readPreference(appId, PreferenceKeys::Scaling), "125");
    EXPECT_EQ(readPreference("com.other.App", PreferenceKeys::Scaling), "");
}

TEST(ProductName, CutsTrailingDigitsAndBlanksAndAddsTheMajorVersion)
{
    EXPECT_EQ(getProductName(), "Tovrel2");
    EXPECT_EQ(makeCompactProductName("Tovrel 2", "1.4.0"), "Tovrel");
    EXPECT_EQ(makeCompactProductName("My Tool 3", "2.0.9"), "MyTool2");
    EXPECT_EQ(makeCompactProductName("Tool", "3"), "Tool3");
}

TEST(LeadingInteger, ReadsWhiteSpaceOneSignAndDigits)
{
    const std::vector<std::pair<const char*, juce::int64>> cases{
        {"125", 125},
        {"150%", 150},
        {"  \t42x", 42},
        {"+7", 7},
        {"-1800", -1800},
        {"", 0},
        {"abc", 0},
        {"+-5", 0},
        {"- 5", 0},
        {"1.5", 1},
        {"1700000000", 1700000000},
        {"99999999999999999999", std::numeric_limits<juce::int64>::max()},
        {"-99999999999999999999", std::numeric_limits<juce::int64>::min()}};

    for (const auto& [text, expected] : cases)
        EXPECT_EQ(parseLeadingInteger(text), expected) << text;
}
