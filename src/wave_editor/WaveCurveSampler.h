#pragma once

#include "audio/WavePointsBuffer.h"

class NextWaveYProvider;
class WaveStateModel;

// The wave's curve as the editor's helpers read it: the control polygon of the wave's points, taken in
// when asked, and the curve's value at a time position.
class WaveCurveSampler
{
public:
    // Time positions are multiplied by scale; with a next-wave provider the curve runs into its value at
    // the end instead of wrapping around. The wave and the provider outlive the sampler.
    WaveCurveSampler(WaveStateModel& wave, int scale, NextWaveYProvider const* nextWaveY);

    // Takes the wave's current points into the control polygon.
    void fill();
    // The curve's value at a time position, from the polygon as last filled; 0 where no segment covers it.
    float valueAt(int x) const;

private:
    WaveStateModel& wave;
    int const scale;
    NextWaveYProvider const* const nextWaveY;
    WavePointsBuffer buffer;
};
