#pragma once

#include "services/SystemInformationReport.h"
#include "shell/Service.h"

// What the System Information report reads of the parts of an instance above the services. Each part
// implements its interface and is found under the name it registers.
struct SystemInformationFacts
{
    // The host-facing processor, in the audio domain.
    class Processor
    {
    public:
        TOVREL_SERVICE_INTERFACE(AudioProcessorBase)

        virtual ~Processor() = default;

        virtual const juce::AudioProcessor& getReportedProcessor() const = 0;
    };

    // The transport, instance-wide.
    class Transport
    {
    public:
        TOVREL_SERVICE_INTERFACE(AudioMath)

        virtual ~Transport() = default;

        virtual double getReportedBpm() const = 0;
        virtual float getReportedSampleRate() const = 0;
    };

    // The open editor, in the UI domain.
    class Editor
    {
    public:
        TOVREL_SERVICE_INTERFACE(AudioEditorBase)

        virtual ~Editor() = default;

        virtual SystemInformationReport::EditorPlacement placeReportedEditor() const = 0;
    };
};
