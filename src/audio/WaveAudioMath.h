#pragma once

#include "audio/SamplerateListener.h"
#include "shell/AbstractBroadcaster.h"
#include "shell/Service.h"

class AudioMath;

// The wave oscillator's view of the sample rate: how far a wave of a given frequency moves per sample.
// It also keeps the span the wave tables are laid out for (4096 samples at 22,050 Hz: one 8192-entry
// table at 44.1 kHz).
class WaveAudioMath : public Service, public AbstractBroadcaster<SamplerateListener>::SingleListener
{
public:
    TOVREL_SERVICE_INTERFACE(WaveAudioMath)

    static constexpr double tableSpanSeconds = 4096.0 / 22050.0;

    WaveAudioMath(AudioMath& audioMath, double referenceSpanSeconds);

    void samplerateChanged(double newSampleRate) override { sampleRate = newSampleRate; }

    double cyclesPerSample(double frequency) const { return frequency / sampleRate; }
    double getReferenceSpan() const { return referenceSpan; }
    // The samples the reference span lasts at the current rate.
    double getReferenceSpanSamples() const { return referenceSpan * sampleRate; }

private:
    double referenceSpan;
    double sampleRate = 1.0;
};
