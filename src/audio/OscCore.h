#pragma once

// An oscillator as its controllers, the voice and the oscilloscope's time base drive it: a rate, a
// phase in cycles, and looping or one-shot operation.
class OscCore
{
public:
    // Modes of render: the wave, or a constant 0.
    static constexpr int waveMode = 0;
    static constexpr int zeroMode = 1;

    virtual ~OscCore() = default;

    virtual void setFrequency(double hz) = 0;
    virtual double getFrequency() const = 0;
    // Sets the phase and the progress of the cycle.
    virtual void setPhase(double cycles) = 0;
    virtual double getPhase() const = 0;
    // Fractional phase at the start of the last rendered segment.
    virtual double getSegmentStartPhase() const = 0;
    // Drops the whole cycles from the phase and returns how many there were.
    virtual int wrapPhase() = 0;
    virtual float getDisplayPhase() const = 0;
    virtual float getProgress() const = 0;
    // Gates the optional per-sample phase-offset input, which this product leaves unconnected.
    virtual void setPhaseOffsetEnabled(bool enabled) = 0;
    virtual void setOneShot(bool oneShot) = 0;
    virtual bool isOneShot() const = 0;
    virtual void start() = 0;
    virtual bool isStopped() const = 0;
    virtual float getLastValue() const = 0;
    // Renders one segment of at most 512 samples in one of the modes above.
    virtual void render(int numSamples, int mode) = 0;
    virtual void stop() = 0;
};
