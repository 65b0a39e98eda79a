#pragma once

#include "document/AudioTriggerProcessorAlgorithm.h"
#include "document/DescribedStateModel.h"
#include "state/BoolState.h"
#include "state/EnumState.h"
#include "state/FloatState.h"
#include "state/IntState.h"

// The settings of the audio transient detector that restarts the wave. Held per plugin instance,
// outside the document.
class AudioTriggerState final : public DescribedStateModel<AudioTriggerState, ComplexStateModel>
{
public:
    static constexpr char const* typeName = "AudioTriggerState";

    // The class defaults.
    AudioTriggerState();

    // The values a plugin instance starts with, set through the modifiers; the defaults stay.
    void setInstanceValues();

    static void buildClassDescriptor(StateClassBuilder<AudioTriggerState>& builder);

    // Detection runs only while true; the processor keeps it true in the audio-triggered speed types.
    BoolState active{false};
    // Analyse the sidechain input rather than the main input.
    BoolState useSidechain{false};
    // Corners of the analysed band, 20.6 Hz * 2^(10 * value); off at 0 and at 1.
    FloatState hpCutoff;
    FloatState lpCutoff;
    // A linear level, 2^-3.5 by default.
    FloatState threshold;
    FloatState detail;
    // -4 ms at 0 to +4 ms at 1.
    FloatState delay;
    EnumState<AudioTriggerProcessorAlgorithm> algorithm{AudioTriggerProcessorAlgorithm::ThreeBand};
    // 0 sends nothing; n sends MIDI note n - 1 for every onset.
    IntState<129> midiOutNote{0};
    BoolState setupIsVisible{false};
};
