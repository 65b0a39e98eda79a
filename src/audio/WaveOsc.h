#pragma once

#include "audio/AudioNode.h"
#include "audio/OscCore.h"
#include "audio/Port.h"
#include "document/WaveOscQuality.h"
#include "state/EnumState.h"
#include "state/FloatState.h"

class WaveAudioMath;
class WaveData;

// Plays a wave into the modulation port from its segment table. It loops, or in one-shot operation
// plays one cycle up to the wave's end phase, glides into the end value over the last 1/64 of a cycle
// and holds it until the next start.
class WaveOsc : public AudioNode, public OscCore
{
public:
    // `quality` picks the table read: the nearest sample or the cubic segment. `wave` is the used
    // wave's rendered data, read at every segment; `endPhase` its one-shot end phase (0.1..1 of a
    // cycle).
    WaveOsc(ServiceProvider& serviceProvider, const EnumState<WaveOscQuality>& quality, Port<512, 1>& output,
            const WaveData& wave, const FloatState& endPhase);

    // Follows a newly selected wave; phase and state carry on.
    void setWave(const WaveData& wave, const FloatState& endPhase);

    void setFrequency(double hz) override { frequency = hz; }
    double getFrequency() const override { return frequency; }
    void setPhase(double cycles) override;
    double getPhase() const override { return phase; }
    double getSegmentStartPhase() const override { return segmentStartPhase; }
    int wrapPhase() override;
    float getDisplayPhase() const override;
    float getProgress() const override;
    void setPhaseOffsetEnabled(bool enabled) override { phaseOffsetEnabled = enabled; }
    void setOneShot(bool shouldBeOneShot) override { oneShot = shouldBeOneShot; }
    bool isOneShot() const override { return oneShot; }
    void start() override { state = State::running; }
    bool isStopped() const override { return state == State::stopped; }
    float getLastValue() const override { return lastValue; }
    void render(int numSamples, int mode) override;
    void stop() override;

private:
    enum class State
    {
        running,
        ending,
        stopped
    };

    // Table positions count 1/8192 of a cycle from 32 cycles back, so that they stay positive.
    static constexpr double tableSize = 8192.0;
    static constexpr double positionOffset = 32.0;

    double cyclesPerSample() const;
    void renderTable(int numSamples);
    template <typename ReadTable>
    void renderTableWith(int numSamples, ReadTable read);
    void renderConstant(int numSamples, float value);
    void beginEnd();
    void finishOneShot(int numSamples, int remaining);
    float endValue() const;

    const EnumState<WaveOscQuality>& quality;
    Port<512, 1>& output;
    const WaveAudioMath& waveMath;
    bool isVarying() const;

    const WaveData* wave;
    const FloatState* endPhaseState;
    double frequency = 1.0;
    double phase = 0.0;
    double progress = 0.0;
    double segmentStartPhase = 0.0;
    int writePosition = 0;
    float lastValue = 0.0f;
    bool phaseOffsetEnabled = true;
    bool oneShot = false;
    State state = State::stopped;
    double endPhase = 1.0;
    // The table position where the glide into the end value begins: 1/64 cycle before the end phase.
    double endLimit = (1.0 + positionOffset) * tableSize - 128.0;
    float rampStart = 0.0f;
    double rampPosition = 0.0;
};
