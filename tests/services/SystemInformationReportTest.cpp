/*
 * Tests SystemInformationReport::create, which turns an AudioProcessor and a Facts struct into a
 * ValueTree. The root is a "Section" whose only property is its title, with one child per titled
 * section. Each section's properties are its rows, kept in insertion order. The helpers find a
 * section by title, read a row as text and list row labels in order. typicalFacts supplies a full
 * set of facts with an editor on a single display, and the fixture's processor has stereo main
 * buses and an active sidechain.
 */
#include "services/SystemInformationReport.h"
#include "support/NullProcessor.h"

#include <gtest/gtest.h>

#include <regex>

namespace
{
// Accepts every layout, so the buses keep exactly the layout given to the constructor.
class BusProcessor : public NullProcessor
{
public:
    using juce::AudioProcessor::BusesProperties;
    using juce::AudioProcessor::processBlock;

    explicit BusProcessor(const BusesProperties& buses) : NullProcessor(buses) {}

    const juce::String getName() const override { return "bus processor"; }
    bool isBusesLayoutSupported(const BusesLayout&) const override { return true; }
};

// The sidechain is a second stereo input. Its active flag decides whether the Channels row
// mentions it.
BusProcessor::BusesProperties productBuses(bool sidechainActive)
{
    return BusProcessor::BusesProperties()
        .withInput("Input", juce::AudioChannelSet::stereo(), true)
        .withOutput("Output", juce::AudioChannelSet::stereo(), true)
        .withInput("Sidechain", juce::AudioChannelSet::stereo(), sidechainActive);
}

// Returns the first child whose SectionTitle equals title, or an invalid tree when there is none.
juce::ValueTree section(const juce::ValueTree& report, const juce::String& title)
{
    return report.getChildWithProperty("SectionTitle", title);
}

// A missing section or row reads as an empty string.
juce::String row(const juce::ValueTree& report, const juce::String& title, const juce::String& label)
{
    return section(report, title)[juce::Identifier(label)].toString();
}

// Lists property names in stored order, which is the order the rows were written in.
juce::StringArray rowLabels(const juce::ValueTree& section)
{
    juce::StringArray labels;
    for (int i = 0; i < section.getNumProperties(); ++i)
        labels.add(section.getPropertyName(i).toString());
    return labels;
}

SystemInformationReport::Facts typicalFacts()
{
    SystemInformationReport::Facts facts;
    facts.executablePath = "/usr/lib/vst3/Tovrel 2.vst3/Contents/x86_64-linux/Tovrel 2.so";
    facts.hostName = "Unknown";
    facts.hostPath = "/usr/bin/host";
    facts.osName = "Linux 6.1.0";
    facts.region = "DE";
    facts.memoryMegabytes = 16384;
    facts.upTimeSeconds = 86400.0;
    facts.localTime = "2026-12-12T14:19:56.000+01:00";
    facts.cpuModel = "Some CPU";
    facts.cpuVendor = " GenuineIntel ";
    facts.physicalCores = 4;
    facts.logicalCores = 8;
    facts.cpuSpeedMegahertz = 2400;
    // The fields are the editor scale (shown as 125%), the host scale, the editor bounds and
    // centre, and a list of displays with their full and user areas. The centre 402,204 is
    // 100+604/2 and 50+308/2.
    facts.editor = SystemInformationReport::EditorPlacement{
        125, 2.0f, {100, 50, 604, 308}, {402, 204}, {{{0, 0, 1280, 800}, {0, 0, 1280, 770}}}};
    return facts;
}

// The fixture processor uses the product buses with the sidechain active.
class SystemInformationReportTest : public ::testing::Test
{
protected:
    juce::ValueTree create(const SystemInformationReport::Facts& facts)
    {
        return SystemInformationReport::create(processor, facts);
    }

    BusProcessor processor{productBuses(true)};
};
} // namespace

// Besides its title the root has no rows. The expected labels keep the trailing space in "Version
// " because the report writes it that way.
TEST_F(SystemInformationReportTest, HasTheTitledSectionsAndTheirRowsInOrder)
{
    const auto report = create(typicalFacts());

    EXPECT_EQ(report.getType().toString(), "Section");
    EXPECT_EQ(rowLabels(report), juce::StringArray("SectionTitle"));
    EXPECT_EQ(report["SectionTitle"].toString(), "System Information");

    const std::vector<std::pair<const char*, juce::StringArray>> sections{
        {"Build", {"SectionTitle", "Hash", "Architecture", "Timestamp"}},
        {"Plugin", {"SectionTitle", "Name", "Version ", "Channels", "Type", "Path"}},
        {"Host", {"SectionTitle", "Name", "BPM", "Sample rate", "Path"}},
        {"System", {"SectionTitle", "OS name", "Region", "Memory", "Up Time", "Time"}},
        {"CPU", {"SectionTitle", "Model", "Vendor", "Cores", "Threads", "Speed"}},
        {"UI", {"SectionTitle", "Scale", "Host scale", "Screen 1", "Screen 1 user area", "Editor area"}}};

    ASSERT_EQ(report.getNumChildren(), 6);
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_EQ(report.getChild(i).getType().toString(), "Section");
        EXPECT_EQ(report.getChild(i)["SectionTitle"].toString(), sections[size_t(i)].first);
        EXPECT_EQ(rowLabels(report.getChild(i)), sections[size_t(i)].second) << sections[size_t(i)].first;
    }
}

TEST_F(SystemInformationReportTest, BuildAndPluginRowsNameTheProduct)
{
    const auto report = create(typicalFacts());

    // Hash must be exactly ten lowercase hex digits. Timestamp must look like "Mon dd yyyy,
    // hh:mm:ss", with a space allowed before a one-digit day.
    EXPECT_TRUE(std::regex_match(row(report, "Build", "Hash").toStdString(), std::regex("[0-9a-f]{10}")));
    EXPECT_TRUE(row(report, "Build", "Architecture").startsWith("Linux "));
    EXPECT_TRUE(
        std::regex_match(row(report, "Build", "Timestamp").toStdString(),
                         std::regex("[A-Z][a-z]{2} [ 1-3][0-9] [0-9]{4}, [0-9]{2}:[0-9]{2}:[0-9]{2}")));
    EXPECT_EQ(row(report, "Plugin", "Name"), "Tovrel");
    EXPECT_EQ(row(report, "Plugin", "Version "), "2.0.9");
    EXPECT_EQ(row(report, "Plugin", "Path"), typicalFacts().executablePath);
    EXPECT_EQ(row(report, "Host", "Path"), "/usr/bin/host");
    EXPECT_EQ(row(report, "System", "Time"), "2026-12-12T14:19:56.000+01:00");
}

// The Channels row names the main input and output sets and appends ", Sidechain" only when that
// bus is active. A processor without an input bus reads as "Mono In".
TEST_F(SystemInformationReportTest, ChannelsNameTheMainBusesAndAnActiveSidechain)
{
    BusProcessor withoutSidechainBus{BusProcessor::BusesProperties()
                                         .withInput("Input", juce::AudioChannelSet::stereo(), true)
                                         .withOutput("Output", juce::AudioChannelSet::stereo(), true)};
    BusProcessor inactiveSidechain{productBuses(false)};
    BusProcessor mono{BusProcessor::BusesProperties()
                          .withInput("Input", juce::AudioChannelSet::mono(), true)
                          .withOutput("Output", juce::AudioChannelSet::mono(), true)};
    BusProcessor noInput{
        BusProcessor::BusesProperties().withOutput("Output", juce::AudioChannelSet::stereo(), true)};

    const std::vector<std::pair<const juce::AudioProcessor*, const char*>> cases{
        {&processor, "Stereo In, Stereo Out, Sidechain"},
        {&withoutSidechainBus, "Stereo In, Stereo Out"},
        {&inactiveSidechain, "Stereo In, Stereo Out"},
        {&mono, "Mono In, Mono Out"},
        {&noInput, "Mono In, Stereo Out"}};

    for (const auto& [bus, channels] : cases)
        EXPECT_EQ(row(SystemInformationReport::create(*bus, typicalFacts()), "Plugin", "Channels"), channels);
}

TEST_F(SystemInformationReportTest, TypeNamesThePluginFormat)
{
    for (const auto& [wrapper, name] : std::vector<std::pair<juce::AudioProcessor::WrapperType, const char*>>{
             {juce::AudioProcessor::wrapperType_VST3, "VST3"},
             {juce::AudioProcessor::wrapperType_LV2, "LV2"},
             {juce::AudioProcessor::wrapperType_Standalone, "Standalone"},
             {juce::AudioProcessor::wrapperType_Undefined, "Undefined"}})
    {
        // This sets the wrapper type of the next constructed processor only. Resetting it at once
        // keeps later processors Undefined.
        juce::AudioProcessor::setTypeOfNextNewPlugin(wrapper);
        BusProcessor wrapped{productBuses(true)};
        juce::AudioProcessor::setTypeOfNextNewPlugin(juce::AudioProcessor::wrapperType_Undefined);

        EXPECT_EQ(row(SystemInformationReport::create(wrapped, typicalFacts()), "Plugin", "Type"), name);
    }
}

// The Permissions row appears only when the preferences file's attributes are given, and it sits
// between Type and Path. Rows added by extendPluginSection land after "Version ". The mode is
// printed as three octal digits, so 0 gives "000". Per these cases, U appears when the owner
// matches homeFolderName, and G appears for group staff.
TEST_F(SystemInformationReportTest, PermissionsOfThePreferencesFileFollowTheVersionRow)
{
    auto facts = typicalFacts();
    facts.homeFolderName = "ann";
    facts.extendPluginSection = [](juce::ValueTree& plugin) { plugin.setProperty("Extra", "x", nullptr); };

    const std::vector<std::pair<FileAttributes, const char*>> cases{{{0600, "ann", "staff"}, "600UG"},
                                                                    {{0, "bob", "users"}, "000"},
                                                                    {{0644, "ann", "ann"}, "644U"},
                                                                    {{0640, "", "staff"}, "640G"}};

    for (const auto& [attributes, text] : cases)
    {
        facts.preferencesFile = attributes;
        const auto plugin = section(create(facts), "Plugin");

        EXPECT_EQ(plugin["Permissions"].toString(), text);
        EXPECT_EQ(rowLabels(plugin), juce::StringArray({"SectionTitle", "Name", "Version ", "Extra",
                                                        "Channels", "Type", "Permissions", "Path"}));
    }
}

// Trailing zeros are dropped from BPM, and a sample rate of 1000000 prints as "1e+06". Memory
// 16384 MB is divided by 1024 to give "16.000 GB". 86400 s gives 1.000 days, and 2400 MHz gives
// 2.400 GHz. Cores and Threads are stored as ints, not text.
TEST_F(SystemInformationReportTest, NumbersAreWrittenInTheirFormats)
{
    struct Case
    {
        double bpm;
        float sampleRate;
        const char* bpmText;
        const char* sampleRateText;
    };

    for (const auto& c :
         {Case{120.0, 44100.0f, "120", "44100"}, Case{93.75, 48000.0f, "93.75", "48000"},
          Case{128.125, 1000000.0f, "128.125", "1e+06"}, Case{128.5, 22050.5f, "128.5", "22050.5"}})
    {
        auto facts = typicalFacts();
        facts.bpm = c.bpm;
        facts.sampleRate = c.sampleRate;
        const auto report = create(facts);

        EXPECT_EQ(row(report, "Host", "BPM"), c.bpmText);
        EXPECT_EQ(row(report, "Host", "Sample rate"), c.sampleRateText);
    }

    const auto report = create(typicalFacts());
    EXPECT_EQ(row(report, "System", "Memory"), "16.000 GB (total)");
    EXPECT_EQ(row(report, "System", "Up Time"), "1.000 days");
    EXPECT_EQ(section(report, "CPU")["Cores"], juce::var(4));
    EXPECT_EQ(section(report, "CPU")["Threads"], juce::var(8));
    EXPECT_EQ(row(report, "CPU", "Speed"), "2.400 GHz (current)");
}

// An empty vendor and zero speed read as Unknown. A blank vendor is taken from the model's first
// word, and padding around the vendor is trimmed. 1 MHz shows as 0.001 GHz.
TEST_F(SystemInformationReportTest, UnknownProcessorFactsHaveTheirTexts)
{
    struct Case
    {
        const char* model;
        const char* vendor;
        int megahertz;
        const char* vendorText;
        const char* speedText;
    };

    for (const auto& c :
         {Case{"", "", 0, "Unknown", "Unknown"}, Case{"Apple M2", "  ", 3500, "Apple", "3.500 GHz (current)"},
          Case{"Some CPU", " AuthenticAMD\n", 1, "AuthenticAMD", "0.001 GHz (current)"}})
    {
        auto facts = typicalFacts();
        facts.cpuModel = c.model;
        facts.cpuVendor = c.vendor;
        facts.cpuSpeedMegahertz = c.megahertz;
        const auto report = create(facts);

        EXPECT_EQ(row(report, "CPU", "Model"), c.model);
        EXPECT_EQ(row(report, "CPU", "Vendor"), c.vendorText);
        EXPECT_EQ(row(report, "CPU", "Speed"), c.speedText);
    }
}

// Scale is the editor scale of 125 in every case. Host scale is shown as a whole percentage, so
// 1.3333 gives 133%.
TEST_F(SystemInformationReportTest, ScaleRowsTruncateTheHostScale)
{
    for (const auto& [hostScale, text] : std::vector<std::pair<float, const char*>>{
             {2.0f, "200%"}, {1.3333f, "133%"}, {1.15f, "115%"}, {1.0f, "100%"}})
    {
        auto facts = typicalFacts();
        facts.editor->hostScale = hostScale;
        const auto report = create(facts);

        EXPECT_EQ(row(report, "UI", "Scale"), "125%");
        EXPECT_EQ(row(report, "UI", "Host scale"), text);
    }
}

// The display holding the centre 2962,254 (x from 2560 to 4480) is the one marked "(current)".
// Editor area is given relative to that display, so 2660-2560 gives 100 and 100-0 gives 100.
TEST_F(SystemInformationReportTest, ScreensMarkTheDisplayHoldingTheEditorAndPlaceItThere)
{
    auto facts = typicalFacts();
    facts.editor->displays = {{{0, 0, 2560, 1440}, {0, 25, 2560, 1415}},
                              {{2560, 0, 1920, 1080}, {2560, 0, 1920, 1040}}};
    facts.editor->screenBounds = {2660, 100, 604, 308};
    facts.editor->screenCentre = {2962, 254};

    const auto ui = section(create(facts), "UI");

    EXPECT_EQ(rowLabels(ui),
              juce::StringArray({"SectionTitle", "Scale", "Host scale", "Screen 1", "Screen 1 user area",
                                 "Screen 2", "Screen 2 user area", "Editor area"}));
    EXPECT_EQ(ui["Screen 1"].toString(), "2560*1440");
    EXPECT_EQ(ui["Screen 1 user area"].toString(), "0 25 2560 1415");
    EXPECT_EQ(ui["Screen 2"].toString(), "1920*1080 (current)");
    EXPECT_EQ(ui["Screen 2 user area"].toString(), "2560 0 1920 1040");
    EXPECT_EQ(ui["Editor area"].toString(), "100 100 604 308");
}

// The centre at -598 lies outside the single display, so no screen is marked and the editor bounds
// stay in desktop coordinates.
TEST_F(SystemInformationReportTest, AnEditorOutsideEveryDisplayKeepsDesktopCoordinates)
{
    auto facts = typicalFacts();
    facts.editor->screenBounds = {-900, 10, 604, 308};
    facts.editor->screenCentre = {-598, 164};

    const auto ui = section(create(facts), "UI");

    EXPECT_EQ(ui["Screen 1"].toString(), "1280*800");
    EXPECT_EQ(ui["Editor area"].toString(), "-900 10 604 308");
}

// With no editor the report has five sections, and looking up "UI" yields an invalid tree.
TEST_F(SystemInformationReportTest, WithoutAnEditorTheUiSectionIsLeftOut)
{
    auto facts = typicalFacts();
    facts.editor.reset();

    const auto report = create(facts);

    ASSERT_EQ(report.getNumChildren(), 5);
    EXPECT_FALSE(section(report, "UI").isValid());
}
