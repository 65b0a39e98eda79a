#pragma once

#include "audio/Wave.h"

// The evaluator the audio side plays: its points joined by the cubic segments the oscillator reads.
class WaveCubic : public Wave
{
public:
    using Wave::Wave;

protected:
    // Fills the segment table along with the value table.
    void evaluate() override;
};
