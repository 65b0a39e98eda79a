/*
 * Checks the report SystemInformationService builds as a ValueTree of sections, each found by its
 * SectionTitle, with each row held as a property of that section. The fixture gives its provider a
 * Preferences service. The first test adds AudioMath and registers a processor, since no report
 * exists until the processor is there. Other tests subclass the service to add a Plugin row
 * through extendPluginSection, point the preference store at a temporary folder to read the file's
 * permissions, and call the static placeEditor with a plain component's bounds.
 */
#include "services/SystemInformationService.h"

#include "audio/AudioMath.h"
#include "audio/ProcessorFixture.h"
#include "services/FilePreferenceStore.h"
#include "services/PreferenceKeys.h"
#include "services/Preferences.h"
#include "services/ProductName.h"
#include "services/ScopedPreferenceStore.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace
{
class SystemInformationServiceTest : public ::testing::Test
{
protected:
    // Tests that use their own ProcessorFixture register a second Preferences on that fixture's
    // provider instead, because the service is built from that provider.
    SystemInformationServiceTest()
    {
        provider.addService(ServiceDomain::shared,
                            std::make_unique<Preferences>(&provider, "com.morvane.Tovrel2"));
    }

    // Takes the first child whose SectionTitle equals title and reads the property named by label
    // as text. A missing section or row yields an invalid tree or a void var, so the result is an
    // empty string rather than a failure.
    juce::String row(const juce::ValueTree& report, const juce::String& title, const juce::String& label)
    {
        return report.getChildWithProperty("SectionTitle", title)[juce::Identifier(label)].toString();
    }

    ServiceProvider provider;
};

class ExtendedService : public SystemInformationService
{
public:
    using SystemInformationService::SystemInformationService;

    // Called while the Plugin section is filled. The second test expects Edition at property index
    // 3, so three properties must already be there.
    void extendPluginSection(juce::ValueTree& section) override
    {
        section.setProperty("Edition", "Test", nullptr);
    }
};
} // namespace

TEST_F(SystemInformationServiceTest, ReportsOnlyOnceTheProcessorHasRegistered)
{
    ProcessorFixture fixture(ProcessorFixture::monoWithStereoSidechain());
    provider.addService(ServiceDomain::shared, std::make_unique<AudioMath>(provider));
    SystemInformationService service(provider);
    // AudioMath alone is not enough: before the processor is registered, createReport returns an
    // invalid tree.
    EXPECT_FALSE(service.createReport().isValid());

    provider.registerExternalService(ServiceDomain::audio, AudioProcessorBase::interfaceName(),
                                     fixture.processor.get());
    // Prepares 512-sample blocks at 48000 Hz, which the Host section reports as its sample rate.
    provider.getService<AudioMath>(ServiceDomain::shared).prepare(512, 48000.0);
    const auto report = service.createReport();

    ASSERT_TRUE(report.isValid());
    // Five sections, of which Plugin, Host, System and CPU are read here by title.
    EXPECT_EQ(report.getNumChildren(), 5);
    EXPECT_EQ(row(report, "Plugin", "Channels"), "Mono In, Mono Out, Sidechain");
    EXPECT_EQ(row(report, "Host", "BPM"), "120");
    EXPECT_EQ(row(report, "Host", "Sample rate"), "48000");
    // Holds only when the tests run on Linux.
    EXPECT_TRUE(row(report, "System", "OS name").startsWith("Linux "));
    EXPECT_EQ(report.getChildWithProperty("SectionTitle", "CPU")["Threads"],
              juce::var(juce::SystemStats::getNumCpus()));
}

TEST_F(SystemInformationServiceTest, AProductAddsItsRowsAfterTheVersion)
{
    ProcessorFixture fixture;
    fixture.provider.addService(ServiceDomain::shared,
                                std::make_unique<Preferences>(&fixture.provider, "com.morvane.Tovrel2"));
    ExtendedService service(fixture.provider);

    const auto plugin = service.createReport().getChildWithProperty("SectionTitle", "Plugin");

    EXPECT_EQ(plugin["Edition"].toString(), "Test");
    // Index 3 is the fourth property, so Edition follows exactly three rows the service already
    // wrote.
    EXPECT_EQ(plugin.getPropertyName(3).toString(), "Edition");
}

TEST_F(SystemInformationServiceTest, PermissionsDescribeTheFileThePreferencesLiveIn)
{
    // The store turns this path into a folder, which is why it is removed with deleteRecursively
    // at the end.
    const juce::TemporaryFile folder;
    auto store = std::make_shared<FilePreferenceStore>(folder.getFile());
    // Lives for the whole test, so writePreference below lands in the file store returns.
    ScopedPreferenceStore scope(store);
    ProcessorFixture fixture;
    fixture.provider.addService(ServiceDomain::shared,
                                std::make_unique<Preferences>(&fixture.provider, "com.morvane.Tovrel2"));
    SystemInformationService service(fixture.provider);

    // Nothing has been written yet, so there is no file and the Permissions row is empty.
    EXPECT_EQ(row(service.createReport(), "Plugin", "Permissions"), "");

    ASSERT_TRUE(writePreference("com.morvane.Tovrel2", PreferenceKeys::Scaling, "125").wasOk());
    const auto file = store->getFile("com.morvane.Tovrel2");
    // Mode 0600 gives the owner read and write only, and the row must start with those three octal
    // digits.
    ASSERT_EQ(chmod(file.getFullPathName().toRawUTF8(), 0600), 0);

    EXPECT_TRUE(row(service.createReport(), "Plugin", "Permissions").startsWith("600"));
    // Checks the default store on its own: a domain maps to Preferences/ followed by the same
    // prefix, getProductName() and .plist, under the user application data directory.
    EXPECT_EQ(FilePreferenceStore(FilePreferenceStore::getUserFolder()).getFile("com.morvane.Tovrel2"),
              juce::File::getSpecialLocation(juce::File::userApplicationDataDirectory)
                  .getChildFile("Preferences/com.morvane." + getProductName() + ".plist"));
    folder.getFile().deleteRecursively();
}

TEST_F(SystemInformationServiceTest, PlacesAnEditorAmongTheDisplays)
{
    juce::Component editor;
    editor.setBounds(100, 50, 604, 308);

    // The zoom of 150 percent and host scale of 1.5 come back unchanged in the placement.
    const auto placement = SystemInformationService::placeEditor(editor, 150, 1.5f);

    EXPECT_EQ(placement.zoomPercent, 150);
    EXPECT_EQ(placement.hostScale, 1.5f);
    EXPECT_EQ(placement.screenBounds, juce::Rectangle<int>(100, 50, 604, 308));
    // The centre is the origin plus half the size: 100 + 604 / 2 = 402 and 50 + 308 / 2 = 204.
    EXPECT_EQ(placement.screenCentre, juce::Point<int>(402, 204));
    // There is one entry per desktop display, however many the test machine has.
    EXPECT_EQ(placement.displays.size(), juce::Desktop::getInstance().getDisplays().displays.size());
}
