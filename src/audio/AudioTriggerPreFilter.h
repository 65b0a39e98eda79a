#pragma once

#include "audio/Port.h"

class FilterAudioMath;

// The band the audio trigger listens to: an optional fourth-order highpass, then an optional
// fourth-order lowpass (cascaded trapezoidal one-poles), in place on a stereo port.
class AudioTriggerPreFilter
{
public:
    // Normalised cutoffs as the trigger settings hold them: highpass 0 and lowpass 1 are off.
    void process(Port<512, 2>& port, int numSamples, float hpCutoff, float lpCutoff,
                 const FilterAudioMath& filterMath);
    void reset();

private:
    static constexpr int stages = 4;

    struct Cascade
    {
        float s[stages]{};

        float highpass(float x, float gain);
        float lowpass(float x, float gain);
    };

    Cascade highpassState[2];
    Cascade lowpassState[2];
};
