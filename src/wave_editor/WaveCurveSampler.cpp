/*
 * Evaluates the wave's spline from a private copy of its control polygon that only fill refreshes,
 * at the sampler's time scale; reads between fills see the older points.
 */
#include "wave_editor/WaveCurveSampler.h"

#include "audio/WaveSpline.h"
#include "state/WaveStateModel.h"

WaveCurveSampler::WaveCurveSampler(WaveStateModel& waveToSample, int timeScale,
                                   NextWaveYProvider const* nextWaveYProvider)
    : wave(waveToSample), scale(timeScale), nextWaveY(nextWaveYProvider)
{
}

void WaveCurveSampler::fill()
{
    collectWrappedWavePoints(buffer, wave.getData()->points, scale, nextWaveY);
}

float WaveCurveSampler::valueAt(int x) const
{
    return evaluateSplineAtX(buffer, x);
}
