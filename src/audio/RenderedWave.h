#pragma once

#include "audio/CubicSegment.h"
#include "audio/WaveOctavesStorage.h"

// A wave's rendered form as the oscillator and the voice read it: once per segment or trigger, so
// that tables a document load swaps in are heard from the next segment on.
class RenderedWave
{
public:
    virtual ~RenderedWave() = default;

    // A constant wave has no tables of its own, only its level.
    virtual bool isVarying() const = 0;
    virtual float getConstantValue() const = 0;
    // Only read while the wave is varying.
    virtual const WaveOctavesStorage<float>& getValueTable() const = 0;
    virtual const WaveOctavesStorage<Math::CubicSegment>& getSegmentTable() const = 0;
};
