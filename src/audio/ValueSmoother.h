#pragma once

#include "audio/AudioNode.h"
#include "audio/Port.h"
#include "audio/SamplerateListener.h"
#include "shell/AbstractBroadcaster.h"
class AudioMath;

// Fills a mono port from a float setting (a state's stored value): a constant block while the
// setting is steady, a smooth per-sample glide after a change (three cascaded one-pole low-passes)
// until the output is within 2^-14 of the new value.
class ValueSmoother : public AudioNode, public AbstractBroadcaster<SamplerateListener>::Listener
{
public:
    struct Parameters
    {
        // 0..1 maps the corner from 50 Hz to about 18 kHz; negative values go below 50 Hz.
        float speed = 0.0f;
    };

    ValueSmoother(ServiceProvider& serviceProvider, const float& target, Port<512, 1>& port,
                  const Parameters& parameters);

    void samplerateChanged(double sampleRate) override;

    // Writes the next numSamples; true while the port carries a transition.
    bool process(int numSamples);
    // The next process starts at the state's value, without a transition.
    void restart() { initialised = 0; }

    double getCornerFrequency() const;

private:
    float targetWithinRange() const;

    Port<512, 1>* port;
    const float* target;
    AudioMath* audioMath;
    int initialised = 0;
    float speed;
    double s1 = 0.0;
    double s2 = 0.0;
    double s3 = 0.0;
    double a = 0.0;
    double b = 0.0;
    double threshold = 1.0 / 16384.0;
};
