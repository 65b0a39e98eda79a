#pragma once

#include "audio/AudioNode.h"

class AudioMath;
class OscilloscopeBuffer;

// Folds one signal into its oscilloscope picture: the samples of each of the picture's steps of a loop
// cycle become one min/max entry. The position within the cycle follows the modulation oscillator, so
// the picture stands still relative to the wave.
class OscilloscopeLayerProcessor : public AudioNode
{
public:
    OscilloscopeLayerProcessor(ServiceProvider& serviceProvider, OscilloscopeBuffer& buffer);

    // The loop frequency (Hz) and the oscillator's position in its cycle (0..1) at the segment start.
    void setTimeBase(float frequencyHz, float cyclePhase);
    // Samples by which the modulation output lags the oscillator.
    void setDelay(int samples) { delay = samples; }
    // Restarts the picture at the oscillator's phase with the next write.
    void restart();

    void writeStereo(const float* left, const float* right, int numSamples, bool oneShot);

    OscilloscopeBuffer& getBuffer() const { return buffer; }
    double getPosition() const { return position; }

private:
    double wrapped(double value) const;
    void foldSlowly(const float* const (&channels)[2], int numSamples, double perSample, bool oneShot);
    void fillQuickly(const float* const (&channels)[2], int numSamples, double perSample, bool oneShot);
    void writeAccumulators(int index);
    void takeSample(const float* const (&channels)[2], int sample);

    AudioMath& audioMath;
    OscilloscopeBuffer& buffer;
    int size;
    float frequency = 0.0f;
    float phase = 0.0f;
    double position = 0.0;
    int lastEntry = -1;
    int delay = 0;
    bool restartPending = false;
    float minimum[2]{};
    float maximum[2]{};
};
