/*
 * Collects the report's facts from JUCE's system queries, the Linux queries, the preferences file
 * and the transport, processor and editor services, and passes them to SystemInformationReport.
 * The transport and preferences are taken when the service is built. The processor pointer is
 * filled later through the provider, and until then createReport yields an invalid tree.
 */
#include "services/SystemInformationService.h"

#include "services/LinuxSystemQueries.h"
#include "services/PreferenceStore.h"
#include "services/Preferences.h"
#include "shell/ServiceProvider.h"

#include <juce_gui_basics/juce_gui_basics.h>

SystemInformationService::SystemInformationService(ServiceProvider& serviceProvider)
    : ServiceProviderCarrier(&serviceProvider),
      audioMath(serviceProvider.getService<SystemInformationFacts::Transport>(ServiceDomain::shared)),
      preferences(serviceProvider.getService<Preferences>(ServiceDomain::shared))
{
    serviceProvider.fillServiceDelayed(processor, ServiceDomain::audio);
}

juce::ValueTree SystemInformationService::createReport()
{
    if (processor == nullptr)
        return {};

    return SystemInformationReport::create(processor->getReportedProcessor(), gatherFacts());
}

// The base adds no rows. The lambda in gatherFacts calls this virtually, so a derived service's
// override fills the Plugin section.
void SystemInformationService::extendPluginSection(juce::ValueTree&) {}

SystemInformationReport::EditorPlacement
SystemInformationService::placeEditor(const juce::Component& editor, int zoomPercent, float hostScale)
{
    SystemInformationReport::EditorPlacement placement;
    placement.zoomPercent = zoomPercent;
    placement.hostScale = hostScale;
    placement.screenBounds = editor.localAreaToGlobal(editor.getLocalBounds());
    // The centre uses integer halves, so an editor 801 pixels wide has its centre 400 pixels from
    // its left edge.
    placement.screenCentre =
        editor.localPointToGlobal(juce::Point<int>(editor.getWidth() / 2, editor.getHeight() / 2));

    // Displays keep the desktop's order, which numbers the report's Screen rows.
    for (const auto& display : juce::Desktop::getInstance().getDisplays().displays)
        placement.displays.push_back({display.totalArea, display.userArea});

    return placement;
}

SystemInformationReport::Facts SystemInformationService::gatherFacts()
{
    using juce::File;
    using juce::SystemStats;

    SystemInformationReport::Facts facts;
    facts.extendPluginSection = [this](juce::ValueTree& section) { extendPluginSection(section); };
    facts.preferencesFile =
        FileAttributes::query(PreferenceStore::getCurrent()->getFile(preferences.getApplicationId()));
    // The name of the folder above the user application data folder is what the report compares
    // with the preferences file's owner.
    facts.homeFolderName =
        File::getSpecialLocation(File::userApplicationDataDirectory).getParentDirectory().getFileName();
    facts.executablePath = File::getSpecialLocation(File::currentExecutableFile).getFullPathName();

    facts.hostName = juce::PluginHostType().getHostDescription();
    facts.bpm = audioMath.getReportedBpm();
    facts.sampleRate = audioMath.getReportedSampleRate();
    facts.hostPath = File::getSpecialLocation(File::hostApplicationPath).getFullPathName();

    facts.osName = LinuxSystemQueries::getOperatingSystemName();
    facts.region = LinuxSystemQueries::getCountryCode();
    facts.memoryMegabytes = SystemStats::getMemorySizeInMegabytes();
    facts.upTimeSeconds = LinuxSystemQueries::getUpTimeSeconds();
    facts.localTime = juce::Time::getCurrentTime().toISO8601(true);

    facts.cpuModel = SystemStats::getCpuModel();
    facts.cpuVendor = SystemStats::getCpuVendor();
    facts.physicalCores = SystemStats::getNumPhysicalCpus();
    facts.logicalCores = SystemStats::getNumCpus();
    facts.cpuSpeedMegahertz = SystemStats::getCpuSpeedInMegahertz();

    // With no editor service in the UI domain, the placement stays empty and the report has no UI
    // section.
    if (auto const* editor =
            getServiceProvider()->findService<SystemInformationFacts::Editor>(ServiceDomain::ui))
        facts.editor = editor->placeReportedEditor();
    return facts;
}
