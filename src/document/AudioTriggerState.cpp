/*
 * Sets up the audio trigger's settings. The constructor gives the float members their class
 * defaults and value formatters. setInstanceValues moves a new instance to its own starting values
 * without changing those defaults. The descriptor lists every member under the name given here.
 */
#include "document/AudioTriggerState.h"

#include "document/ValueTexts.h"

AudioTriggerState::AudioTriggerState()
    : hpCutoff(0.0f, [](float value) { return formatOctaveFrequency(value, 0.0f); }),
      lpCutoff(1.0f, [](float value) { return formatOctaveFrequency(value, 1.0f); }),
      threshold(0.0883883f, formatDecibels), detail(0.5f, formatPercent), delay(0.5f, formatTime)
{
}

void AudioTriggerState::setInstanceValues()
{
    // One default context carries every change; delay and setupIsVisible keep whatever values they
    // already hold.
    StateUpdateContext const byDefaultReason;
    active.getModifier().setValue(false, byDefaultReason);
    useSidechain.getModifier().setValue(true, byDefaultReason);
    // 0.2 puts the high-pass corner at 20.6 Hz * 2^2, about 82 Hz, where the class default of 0
    // leaves it off.
    hpCutoff.getModifier().setValue(0.2f, byDefaultReason);
    lpCutoff.getModifier().setValue(1.0f, byDefaultReason);
    threshold.getModifier().setValue(0.0883883f, byDefaultReason);
    detail.getModifier().setValue(0.5f, byDefaultReason);
    algorithm.getModifier().setValue(AudioTriggerProcessorAlgorithm::SplitBand, byDefaultReason);
    midiOutNote.getModifier().setValue(0, byDefaultReason);
}

void AudioTriggerState::buildClassDescriptor(StateClassBuilder<AudioTriggerState>& builder)
{
    builder.addMember("active", &AudioTriggerState::active)
        .addMember("useSidechain", &AudioTriggerState::useSidechain)
        .addMember("hpCutoff", &AudioTriggerState::hpCutoff)
        .addMember("lpCutoff", &AudioTriggerState::lpCutoff)
        .addMember("threshold", &AudioTriggerState::threshold)
        .addMember("detail", &AudioTriggerState::detail)
        .addMember("delay", &AudioTriggerState::delay)
        .addMember("algorithm", &AudioTriggerState::algorithm)
        .addMember("midiOutNote", &AudioTriggerState::midiOutNote)
        .addMember("setupIsVisible", &AudioTriggerState::setupIsVisible)
        .markTransient();
}
