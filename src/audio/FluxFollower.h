#pragma once

// Follows the rise of a signal's amplitude: a fast envelope minus a scaled slow envelope. The slow
// envelope falls with the fast one at once but rises the slower the further the fast one stands above
// it, so a steep attack leaves a positive output for a while and a steady level gives a negative one.
class FluxFollower
{
public:
    // One sample: attack `a` and release `r` of the fast envelope, adaptation base `q` of the slow one.
    float process(float x, float a, float r, float q);
    void reset();

private:
    static constexpr float slowFactor = 1.25f;

    float fast = 0.0f;
    float release[3]{};
    float slow[4]{};
};
