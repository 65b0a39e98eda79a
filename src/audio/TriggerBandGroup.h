#pragma once

#include "audio/TriggerMath.h"

// Four frequency bands of the trigger's detection function, computed side by side in four float
// lanes: per band a fourth-order highpass at its lower edge and a fourth-order lowpass at its upper
// edge (state-variable stages), then a flux follower on the band's amplitude.
class TriggerBandGroup
{
public:
    static constexpr int lanes = 4;
    using Lanes = TriggerMath::FloatLanes;

    // Band edges as normalised frequency control values; recomputed for every slice.
    void setBands(const float (&lowerEdges)[lanes], const float (&upperEdges)[lanes], float sampleRate);

    // One stereo sample; returns each band's flux (negative while the band is steady or falling).
    Lanes process(float left, float right, float attack);

    void reset();

private:
    static constexpr int stages = 4;
    static constexpr float slowFactor = 1.5f;

    struct Coefficients
    {
        Lanes g;
        Lanes twoR;
        Lanes d;
    };

    struct StageState
    {
        Lanes s1;
        Lanes s2;
    };

    static Lanes filterStage(const Coefficients& c, StageState& s, bool highpass, Lanes x);
    Lanes filter(float x, StageState (&channel)[stages]) const;

    Coefficients lower{};
    Coefficients upper{};
    Lanes release{};
    Lanes adaptation{};

    StageState filterState[2][stages]{};
    Lanes fast{};
    Lanes releaseStages[3]{};
    Lanes slow[4]{};
};
