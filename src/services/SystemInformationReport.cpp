/*
 * Turns gathered Facts into a value tree: a root section titled "System Information" whose
 * children are sections, each a node whose rows are properties named by their labels and formatted
 * here. Sections are appended in a fixed order, the UI section only when an editor placement is
 * given. Since a row's label is its property name, setting a label twice in one section keeps one
 * row with the later value.
 */
#include "services/SystemInformationReport.h"

#include "services/BuildInfo.h"
#include "services/ProductName.h"

#include <locale>
#include <sstream>

namespace
{
const juce::Identifier sectionType("Section");
const juce::Identifier sectionTitle("SectionTitle");

juce::ValueTree createSection(const juce::String& title)
{
    juce::ValueTree section(sectionType);
    section.setProperty(sectionTitle, title, nullptr);
    return section;
}

void setRow(juce::ValueTree& section, const juce::String& label, const juce::var& value)
{
    // Labels with spaces, such as "Sample rate", are used as identifiers as they stand.
    section.setProperty(juce::Identifier(label), value, nullptr);
}

juce::String formatThreeDecimals(float value)
{
    // Fixed to three decimal places, so 2.4 becomes "2.400".
    return juce::String(value, 3);
}

// Eight decimals, then trailing zeros and a trailing point cut: 120 gives "120", 128.5 "128.5".
juce::String formatBpm(double bpm)
{
    auto text = juce::String(bpm, 8);

    // Zeros are trimmed only after a point, so a text without one keeps the zeros of its whole
    // part; "120" would otherwise become "12".
    if (text.containsChar('.'))
        text = text.trimCharactersAtEnd("0");

    return text.trimCharactersAtEnd(".");
}

// Six significant digits in the general notation: 44100 gives "44100", 1000000 "1e+06".
juce::String formatSampleRate(float sampleRate)
{
    std::ostringstream text;
    // The classic locale keeps the decimal point a dot and adds no digit grouping, whatever the
    // global locale.
    text.imbue(std::locale::classic());
    text << static_cast<double>(sampleRate);
    return text.str();
}

juce::String formatChannels(const juce::AudioProcessor& processor)
{
    const auto layout = processor.getBusesLayout();
    // A sidechain counts only when a second input bus exists and is enabled. More than one
    // main-bus channel reads as stereo, so two inputs, two outputs and an enabled second bus give
    // "Stereo In, Stereo Out, Sidechain".
    const bool sidechain = layout.inputBuses.size() > 1 && !layout.inputBuses[1].isDisabled();

    return juce::String(processor.getMainBusNumInputChannels() > 1 ? "Stereo In" : "Mono In") + ", " +
           (processor.getMainBusNumOutputChannels() > 1 ? "Stereo Out" : "Mono Out") +
           (sidechain ? ", Sidechain" : "");
}

// Octal with at least three digits, then "U" for the user's own file and "G" for the group "staff".
juce::String formatPermissions(const FileAttributes& attributes, const juce::String& homeFolderName)
{
    std::ostringstream octal;
    octal << std::oct << attributes.permissions;
    // Mode 0644 prints as "644", and 0 prints as "0", padded to "000".
    auto text = juce::String(octal.str()).paddedLeft('0', 3);

    if (attributes.ownerName == homeFolderName)
        text << "U";
    if (attributes.groupName == "staff")
        text << "G";

    return text;
}

juce::String formatVendor(const juce::String& vendor, const juce::String& model)
{
    // A vendor of only spaces counts as empty.
    if (const auto trimmed = vendor.trim(); trimmed.isNotEmpty())
        return trimmed;

    return model.startsWith("Apple") ? "Apple" : "Unknown";
}

juce::String formatSpeed(int megahertz)
{
    if (megahertz == 0)
        return "Unknown";

    // 3200 MHz gives "3.200 GHz (current)".
    return formatThreeDecimals(static_cast<float>(megahertz) / 1000.0f) + " GHz (current)";
}

float toDays(double seconds)
{
    // Converts seconds to milliseconds, then divides down to days: 172800 seconds give 2.
    return static_cast<float>(seconds * 1000.0) / 24.0f / 60.0f / 60.0f / 1000.0f;
}

// The last display whose total area holds the point, if any.
const SystemInformationReport::Display*
findCurrentDisplay(const std::vector<SystemInformationReport::Display>& displays, juce::Point<int> point)
{
    const SystemInformationReport::Display* current = nullptr;

    for (const auto& display : displays)
        if (display.totalArea.contains(point))
            current = &display;

    return current;
}
} // namespace

juce::ValueTree SystemInformationReport::create(const juce::AudioProcessor& processor, const Facts& facts)
{
    auto root = createSection("System Information");
    root.appendChild(createBuildSection(), nullptr);
    root.appendChild(createPluginSection(processor, facts), nullptr);
    root.appendChild(createHostSection(facts), nullptr);
    root.appendChild(createSystemSection(facts), nullptr);
    root.appendChild(createCpuSection(facts), nullptr);

    if (facts.editor.has_value())
        root.appendChild(createUiSection(*facts.editor), nullptr);

    return root;
}

juce::ValueTree SystemInformationReport::createBuildSection()
{
    auto section = createSection("Build");
    // The hash row shows at most the first ten characters of the build id.
    setRow(section, "Hash", BuildInfo::getBuildId().substring(0, 10));
    setRow(section, "Architecture", BuildInfo::getArchitecture());
    setRow(section, "Timestamp", BuildInfo::getTimestamp());
    return section;
}

juce::ValueTree SystemInformationReport::createPluginSection(const juce::AudioProcessor& processor,
                                                             const Facts& facts)
{
    auto section = createSection("Plugin");
    setRow(section, "Name", makeBaseProductName(JucePlugin_Name));
    setRow(section, "Version ", JucePlugin_VersionString);

    // The hook runs between the "Version " row and "Channels", so its rows appear there; a label
    // it repeats replaces that row's value.
    if (facts.extendPluginSection)
        facts.extendPluginSection(section);

    setRow(section, "Channels", formatChannels(processor));
    setRow(section, "Type",
           juce::String(juce::AudioProcessor::getWrapperTypeDescription(processor.wrapperType)));

    // The Permissions row is left out when no preferences file attributes were gathered.
    if (facts.preferencesFile.has_value())
        setRow(section, "Permissions", formatPermissions(*facts.preferencesFile, facts.homeFolderName));

    setRow(section, "Path", facts.executablePath);
    return section;
}

juce::ValueTree SystemInformationReport::createHostSection(const Facts& facts)
{
    auto section = createSection("Host");
    setRow(section, "Name", facts.hostName);
    setRow(section, "BPM", formatBpm(facts.bpm));
    setRow(section, "Sample rate", formatSampleRate(facts.sampleRate));
    setRow(section, "Path", facts.hostPath);
    return section;
}

juce::ValueTree SystemInformationReport::createSystemSection(const Facts& facts)
{
    auto section = createSection("System");
    setRow(section, "OS name", facts.osName);
    setRow(section, "Region", facts.region);
    setRow(section, "Memory",
           formatThreeDecimals(static_cast<float>(facts.memoryMegabytes) / 1024.0f) + " GB (total)");
    setRow(section, "Up Time", formatThreeDecimals(toDays(facts.upTimeSeconds)) + " days");
    setRow(section, "Time", facts.localTime);
    return section;
}

juce::ValueTree SystemInformationReport::createCpuSection(const Facts& facts)
{
    auto section = createSection("CPU");
    setRow(section, "Model", facts.cpuModel);
    setRow(section, "Vendor", formatVendor(facts.cpuVendor, facts.cpuModel));
    setRow(section, "Cores", facts.physicalCores);
    setRow(section, "Threads", facts.logicalCores);
    setRow(section, "Speed", formatSpeed(facts.cpuSpeedMegahertz));
    return section;
}

juce::ValueTree SystemInformationReport::createUiSection(const EditorPlacement& editor)
{
    auto section = createSection("UI");
    setRow(section, "Scale", juce::String(editor.zoomPercent) + "%");
    // The host scale is truncated to whole percent: 1.25 gives "125%".
    setRow(section, "Host scale", juce::String(static_cast<int>(editor.hostScale * 100.0f)) + "%");

    for (size_t i = 0; i < editor.displays.size(); ++i)
    {
        const auto& display = editor.displays[i];
        const auto label = "Screen " + juce::String(static_cast<int>(i) + 1);
        // Every display containing the editor's centre is marked current, while the editor area
        // below uses only the last of them.
        const bool holdsEditor = display.totalArea.contains(editor.screenCentre);

        setRow(section, label,
               juce::String(display.totalArea.getWidth()) + "*" +
                   juce::String(display.totalArea.getHeight()) + (holdsEditor ? " (current)" : ""));
        // Rows are numbered from one in the order the displays were given. "Screen 1" holds
        // width*height, and "Screen 1 user area" holds the usable rectangle.
        setRow(section, label + " user area", display.userArea.toString());
    }

    const auto* current = findCurrentDisplay(editor.displays, editor.screenCentre);
    const auto origin = current != nullptr ? current->totalArea.getPosition() : juce::Point<int>();
    // Editor bounds are made relative to the current display's origin: bounds at 2020,100 on a
    // display at 1920,0 give 100,100. With no display holding the centre, they stay in screen
    // coordinates.
    setRow(section, "Editor area", (editor.screenBounds - origin).toString());
    return section;
}
