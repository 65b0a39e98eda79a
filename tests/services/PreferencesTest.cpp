/*
 * Checks that the Preferences service writes through the process-wide store under an application
 * id built from the product name. Also checks that a store's failure reaches the caller as a
 * failed result.
 */
#include "services/Preferences.h"
#include "services/FilePreferenceStore.h"
#include "services/MemoryPreferenceStore.h"
#include "services/PreferenceKeys.h"
#include "services/ProductName.h"
#include "services/ScopedPreferenceStore.h"
#include "shell/ServiceProvider.h"

#include <gtest/gtest.h>

TEST(Preferences, ServiceStoresUnderTheBundleIdentifierInTheProcessStore)
{
    ScopedPreferenceStore scope(std::make_shared<MemoryPreferenceStore>());
    ServiceProvider provider;
    provider.addService(ServiceDomain::shared, std::make_unique<Preferences>(
                                                   &provider, JUCE_STRINGIFY(JucePlugin_CFBundleIdentifier)));
    const auto& preferences = provider.getService<Preferences>(ServiceDomain::shared);

    ASSERT_TRUE(preferences.write(PreferenceKeys::Scaling, "125").wasOk());

    // The bundle identifier the build gives equals com.morvane. followed by the product name, here
    // Tovrel2.
    EXPECT_EQ(preferences.getApplicationId(), "com.morvane." + getProductName());
    EXPECT_EQ(readPreference("com.morvane.Tovrel2", PreferenceKeys::Scaling), "125");
    // A key never written reads as an empty string.
    EXPECT_EQ(preferences.read(PreferenceKeys::SnapToGridByDefault), "");
}

TEST(Preferences, AFailedWriteComesBackToTheCaller)
{
    // A plain file given where the store expects its folder makes the write fail.
    const auto notAFolder = juce::File::createTempFile("prefs");
    ASSERT_TRUE(notAFolder.replaceWithText("x"));
    ScopedPreferenceStore scope(std::make_shared<FilePreferenceStore>(notAFolder));

    const auto result = writePreference("com.morvane.Tovrel2", PreferenceKeys::FxpDirectory, "/tmp");

    EXPECT_TRUE(result.failed());
    EXPECT_TRUE(notAFolder.deleteFile());
}
