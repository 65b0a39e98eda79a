#pragma once

// Implemented by nodes that depend on the sample rate; AudioMath tells them every change.
class SamplerateListener
{
public:
    virtual ~SamplerateListener() = default;
    virtual void samplerateChanged(double sampleRate) = 0;
};
