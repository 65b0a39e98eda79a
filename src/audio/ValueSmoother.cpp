/*
 * Drives a mono port from a referenced float setting. Each block clamps the target to 0..1 and
 * writes it as a constant. Only while the output stage is more than the threshold away from it
 * does the block run three one-pole stages per sample and mark the port varying. The coefficients
 * are set in samplerateChanged, for which the constructor registers.
 */
#include "audio/ValueSmoother.h"

#include "audio/AudioMath.h"
#include "shell/ServiceProvider.h"

#include <cmath>

ValueSmoother::ValueSmoother(ServiceProvider& serviceProvider, const float& targetToFollow,
                             Port<512, 1>& portToWrite, const Parameters& parameters)
    : AudioNode(serviceProvider), port(&portToWrite), target(&targetToFollow),
      audioMath(&serviceProvider.getService<AudioMath>(ServiceDomain::shared)), speed(parameters.speed)
{
    audioMath->addSamplerateListener(*this);
}

double ValueSmoother::getCornerFrequency() const
{
    // Speed 0 gives 50 Hz and speed 1 gives 50 * 2^8.5, about 18.1 kHz; each 1/8.5 of speed is one
    // octave.
    return 50.0 * std::pow(2.0, 8.5 * speed);
}

void ValueSmoother::samplerateChanged(double sampleRate)
{
    // Each stage's pole is a = e^(-2 pi fc / fs), and b = 1 - a gives unity gain at DC, so the
    // cascade settles exactly on the target.
    a = std::exp(-2.0 * juce::MathConstants<double>::pi * getCornerFrequency() / sampleRate);
    b = 1.0 - a;
}

// The settings it follows are normalised: whatever a state holds, the audio gets a value in 0..1, so no
// setting can make the output louder than its ends do.
float ValueSmoother::targetWithinRange() const
{
    // A NaN setting gives 0; anything else is limited to 0..1.
    return std::isnan(*target) ? 0.0f : juce::jlimit(0.0f, 1.0f, *target);
}

bool ValueSmoother::process(int numSamples)
{
    const float value = targetWithinRange();
    port->setConstant(value);
    // On the first block after construction or restart, all three stages jump to the value, so the
    // test below finds no gap and the port stays constant.
    if (initialised == 0)
    {
        s1 = s2 = s3 = value;
        initialised = 1;
    }
    const double x = value;
    // Written with a negation so that a NaN distance also counts as settled. Only s3, the output
    // stage, is compared, and returning false leaves the constant written above.
    if (!(std::abs(x - s3) > threshold))
        return false;
    port->varying = true;
    // The per-sample values replace the constant. Each stage filters the one before with the same
    // real pole, so the step glides without overshoot.
    for (int i = 0; i < numSamples; ++i)
    {
        s1 = a * s1 + b * x;
        s2 = a * s2 + b * s1;
        s3 = a * s3 + b * s2;
        port->samples[i] = static_cast<float>(s3);
    }
    return true;
}
