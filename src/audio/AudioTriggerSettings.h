#pragma once

#include "document/AudioTriggerProcessorAlgorithm.h"

// The values of the audio trigger's settings as the trigger reads them for a slice; normalised values
// are in 0..1. Defaults are those of a new instance.
struct AudioTriggerSettings
{
    bool active = false;          // the speed type restarts on audio
    bool useSidechain = false;    // listen to the sidechain instead of the main input
    float hpCutoff = 0.0f;        // 0: no highpass
    float lpCutoff = 1.0f;        // 1: no lowpass
    float threshold = 0.0883883f; // linear amplitude an onset must exceed
    float detail = 0.5f;          // sensitivity of the onset detector
    float delay = 0.5f;           // kept with the settings; onsets are never shifted
    AudioTriggerProcessorAlgorithm algorithm = AudioTriggerProcessorAlgorithm::ThreeBand;
    int midiOutNote = 0; // 0: no MIDI output, else MIDI note number + 1

    bool operator==(const AudioTriggerSettings&) const = default;
};
