#pragma once

#include "audio/AudioNode.h"
#include "audio/Port.h"

#include <array>

class AudioMath;

// Hides the jump of a restarted wave. The modulation reaches it delayed by the fade time; on a
// trigger the smoother cross-fades from the old wave's tail into a cubic bridge that lands on the
// restarted wave's start value and slope just when the delayed restart comes out. A trigger during a
// fade cross-fades from that fade's output, so quick successions of triggers stay smooth too.
class TriggerSmootherModulationCubic : public AudioNode
{
public:
    // Fades running at once; more triggers within one fade time drop the oldest fade.
    static constexpr int maxFades = 16;

    TriggerSmootherModulationCubic(ServiceProvider& serviceProvider, Port<512, 1>& modulation,
                                   double fadeSeconds);

    // The restarted wave begins at `start` and changes by `slopePerSample` per sample.
    void arm(float start, float slopePerSample);
    // The next segment starts afresh from the port's value, with no slope and no fade.
    void reset();
    // Rewrites the first numSamples (at least 1) of the varying modulation port.
    void process(int numSamples);

private:
    // A cross-fade from what the output was going to be into a bridge; `remaining` runs from 1 to 0.
    struct Fade
    {
        float a;
        float b;
        float c;
        float d;
        float remaining;

        float bridgeAt(float u) const { return ((a * u + b) * u + c) * u + d; }
    };

    void startFade(float fadeSamples);
    Fade& fadeAt(int k) { return fades[static_cast<std::size_t>((firstFade + k) % maxFades)]; }
    void dropOldestFade();

    Port<512, 1>& port;
    const AudioMath& audioMath;
    float fadeTime;
    float lastValue = 0.0f;
    float lastDelta = 0.0f;
    float targetStart = 0.0f;
    float targetSlope = 0.0f;
    std::array<Fade, maxFades> fades{};
    int firstFade = 0;
    int numFades = 0;
    bool resetPending = true;
    bool armed = false;
};
