#pragma once

#include "services/SystemInformationFacts.h"
#include "services/SystemInformationReport.h"
#include "shell/Service.h"
#include "shell/ServiceProviderCarrier.h"

class Preferences;
class ServiceProvider;

// Builds the System Information report of an instance on request, from the processor, the
// transport, the preferences file, the system and the editor's place on the displays.
class SystemInformationService : public ServiceProviderCarrier, public Service
{
public:
    TOVREL_SERVICE_INTERFACE(SystemInformationService)

    explicit SystemInformationService(ServiceProvider& serviceProvider);

    // A new report each call; message thread. Invalid until the processor has registered.
    juce::ValueTree createReport();

    // Lets a product add rows to the "Plugin" section after its "Version " row.
    virtual void extendPluginSection(juce::ValueTree& pluginSection);

    // Where an editor component lies: its screen bounds and centre among the system's displays.
    static SystemInformationReport::EditorPlacement placeEditor(const juce::Component& editor,
                                                                int zoomPercent, float hostScale);

private:
    SystemInformationReport::Facts gatherFacts();

    SystemInformationFacts::Transport& audioMath;
    Preferences& preferences;
    SystemInformationFacts::Processor* processor = nullptr;
};
