#pragma once

// The level at which a wave's drawing runs into the next wave; the wave editor's view of a wave
// that is not looped.
class NextWaveYProvider
{
public:
    virtual ~NextWaveYProvider() = default;
    virtual float getNextValue() const = 0;
};
