#pragma once

#include "audio/OscilloscopeBuffer.h"
#include "document/AudioTriggerState.h"
#include "document/InputMonitoringStateModel.h"
#include "editor/OscilloscopeSource.h"
#include "shell/Service.h"
#include "wave_editor/WaveClipboard.h"
#include "wave_editor/WaveClipboardOwner.h"

#include <array>

// Per-instance objects kept outside the plugin document: the wave clipboard, the audio trigger's
// settings, the input monitoring settings, and the oscilloscope's pictures of the input, the output and
// the sidechain.
class SharedObjects : public Service, public OscilloscopeSource, public WaveClipboardOwner
{
public:
    TOVREL_SERVICE_INTERFACE(SharedObjects)

    enum Layer
    {
        inputLayer,
        outputLayer,
        sidechainLayer
    };

    // The trigger settings and the input monitoring take the values an instance starts with.
    SharedObjects();

    // Destroyed from the oscilloscope buffers back to the wave clipboard.
    WaveClipboard waveClipboard;
    AudioTriggerState triggerSettings;
    InputMonitoringStateModel inputMonitoring;
    std::array<OscilloscopeBuffer, 3> oscilloscopeBuffers;

    std::array<OscilloscopeBuffer, 3>& getOscilloscopeBuffers() override { return oscilloscopeBuffers; }
    WaveClipboard& getWaveClipboard() override { return waveClipboard; }
};
