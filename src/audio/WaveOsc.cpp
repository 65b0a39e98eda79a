/*
 * Renders an oscillator's block. The phase, in cycles, becomes a table position of 8192 entries
 * per cycle, offset by 32 cycles. Each sample reads that position either nearest or by cubic
 * segment, and the position advances by frequency over sample rate per sample. In one-shot
 * operation a block stops reading at endLimit, 128 entries before the end phase, and ramps from
 * the last value read to the clipped end value, which it then holds. A one-shot that is not
 * running continues its glide or holds. Waves without segment tables give a constant port.
 */
#include "audio/WaveOsc.h"

#include "audio/WaveAudioMath.h"
#include "shell/ServiceProvider.h"
#include "state/CubicSegment.h"
#include "state/WaveData.h"
#include "state/WaveOctavesStorage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace
{
float fractionOf(double phase)
{
    // Floor rounds down, so phase -0.25 gives 0.75.
    return static_cast<float>(phase - std::floor(phase));
}

float segmentValue(const WaveOctavesStorage<Math::CubicSegment>& segments, double position)
{
    // The conversion truncates as std::trunc does, without its sequence for large values.
    const auto whole = static_cast<std::int64_t>(position);
    // The whole part, masked, picks the segment; the remaining fraction in 0..1 is where that
    // segment is evaluated.
    const auto index = static_cast<int>(whole & WaveOctavesStorage<float>::mask);
    return segments[index].valueAt(static_cast<float>(position - static_cast<double>(whole)));
}

float nearestValue(const WaveOctavesStorage<float>& values, double position)
{
    // Truncates and masks as segmentValue does but drops the fraction: a stepwise read of the
    // value table.
    return values[static_cast<int>(static_cast<std::int64_t>(position) & WaveOctavesStorage<float>::mask)];
}
} // namespace

WaveOsc::WaveOsc(ServiceProvider& serviceProvider, const EnumState<WaveOscQuality>& oscillatorQuality,
                 Port<512, 1>& outputPort, const WaveData& waveToPlay, const FloatState& endPhaseToFollow)
    : AudioNode(serviceProvider), quality(oscillatorQuality), output(outputPort),
      waveMath(serviceProvider.getService<WaveAudioMath>(ServiceDomain::shared)), wave(&waveToPlay),
      endPhaseState(&endPhaseToFollow)
{
}

void WaveOsc::setWave(const WaveData& waveToPlay, const FloatState& endPhaseToFollow)
{
    wave = &waveToPlay;
    endPhaseState = &endPhaseToFollow;
}

void WaveOsc::setPhase(double cycles)
{
    // Progress counts cycles since the start and is capped at the end phase; phase is the part
    // that is read and wrapped.
    phase = cycles;
    progress = cycles;
}

int WaveOsc::wrapPhase()
{
    // Floor, not trunc, so a negative phase also ends in 0..1: 2.75 leaves 0.75 and returns 2, and
    // -0.25 leaves 0.75 and returns -1.
    const double cycles = std::floor(phase);
    phase -= cycles;
    // A position far into a song holds more cycles than an int counts.
    return static_cast<int>(std::clamp(cycles, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

float WaveOsc::getDisplayPhase() const
{
    if (state == State::stopped)
        return std::clamp(endPhaseState->getValue(), 0.1f, 8191.0f / 8192.0f);
    return fractionOf(phase);
}

float WaveOsc::getProgress() const
{
    return static_cast<float>(std::clamp(progress, 0.0, 1.0));
}

void WaveOsc::stop()
{
    // Clears phase and progress so that the next start plays from the cycle's beginning.
    phase = 0.0;
    progress = 0.0;
    state = State::stopped;
}

bool WaveOsc::isVarying() const
{
    // Both the flag and the segment table are needed, because the cubic read and endValue use that
    // table.
    return wave->hasTables && wave->segmentTable != nullptr;
}

double WaveOsc::cyclesPerSample() const
{
    return waveMath.cyclesPerSample(frequency);
}

void WaveOsc::render(int numSamples, int mode)
{
    // The end phase has a floor of 0.1 cycle, and endLimit sits 128 entries (1/64 of 8192) before
    // it. For an end phase of 0.5: (0.5 + 32) * 8192 - 128 = 266112.
    endPhase = std::max(0.1, static_cast<double>(endPhaseState->getValue()));
    endLimit = (endPhase + positionOffset) * tableSize - 128.0;
    segmentStartPhase = phase - std::floor(phase);
    // An ending or stopped one-shot reads no table; finishOneShot resumes the glide or holds the
    // end value from sample 0.
    if (oneShot && state != State::running)
    {
        output.varying = true;
        writePosition = 0;
        finishOneShot(numSamples, numSamples);
    }
    else if (mode == zeroMode)
        renderConstant(numSamples, 0.0f);
    else if (isVarying())
        renderTable(numSamples);
    else
        renderConstant(numSamples, wave->constantValue);
    // A varying port ends at its last sample; a constant one is read at sample 0.
    if (numSamples > 0)
        lastValue = output.samples[output.varying ? numSamples - 1 : 0];
}

void WaveOsc::renderTable(int numSamples)
{
    // Nearest reads the value table; every other quality reads the cubic segments.
    if (quality.getValue() == WaveOscQuality::Nearest)
    {
        const auto& values = *wave->sampleTable;
        renderTableWith(numSamples, [&values](double position) { return nearestValue(values, position); });
        return;
    }
    const auto& segments = *wave->segmentTable;
    renderTableWith(numSamples, [&segments](double position) { return segmentValue(segments, position); });
}

template <typename ReadTable>
void WaveOsc::renderTableWith(int numSamples, ReadTable read)
{
    output.varying = true;
    writePosition = 0;
    // The step is in table entries per sample: 440 Hz at 44.1 kHz gives 8192 * 440 / 44100, about
    // 81.7.
    const double step = tableSize * cyclesPerSample();
    double position = (phase + positionOffset) * tableSize;
    float* out = output.samples;
    if (oneShot)
    {
        for (int i = 0; i < numSamples; ++i)
        {
            out[i] = read(position);
            position += step;
            // The sample that crossed endLimit is kept, and the glide writes from the next one.
            if (position >= endLimit)
            {
                writePosition = i + 1;
                beginEnd();
                finishOneShot(numSamples, numSamples - writePosition);
                return;
            }
        }
    }
    else
    {
        for (int i = 0; i < numSamples; ++i)
        {
            out[i] = read(position);
            position += step;
        }
    }
    phase = position / tableSize;
    // Progress advances by the block's cycles but stops at the end phase.
    progress = std::min(endPhase, progress + numSamples * cyclesPerSample());
}

void WaveOsc::renderConstant(int numSamples, float value)
{
    output.setConstant(value);
    const double advance = numSamples * cyclesPerSample();
    const double position = (phase + positionOffset) * tableSize;
    // The one-shot ends in this block if the position after the block's advance reaches endLimit.
    if (oneShot && endLimit <= position + advance * tableSize)
    {
        beginEnd();
        writePosition = 0;
        finishOneShot(numSamples, numSamples);
        return;
    }
    phase += advance;
    progress = std::min(endPhase, progress + advance);
}

void WaveOsc::beginEnd()
{
    // For a varying port the glide starts from the last sample read; writePosition is then at
    // least 1, as it was set to i + 1.
    rampStart = output.varying ? output.samples[writePosition - 1] : output.samples[0];
    state = State::ending;
    rampPosition = 0.0;
}

void WaveOsc::finishOneShot(int numSamples, int remaining)
{
    const float value = endValue();
    float* out = output.samples + writePosition;
    if (!isVarying())
    {
        // A constant wave has nothing to glide from: it holds its end value from this segment on.
        state = State::stopped;
        output.setConstant(value);
    }
    else if (state == State::ending)
    {
        // The glide takes 1/64 of a cycle, so that it lands on the end value at the end phase.
        const double rampStep = 64.0 * cyclesPerSample();
        for (int i = 0; i < remaining; ++i)
        {
            // rampStep makes the ramp last 1/64 of a cycle: 1 Hz at 48 kHz takes 750 samples,
            // spread over blocks that continue rampPosition.
            rampPosition = std::min(1.0, rampPosition + rampStep);
            out[i] = rampStart + (value - rampStart) * static_cast<float>(rampPosition);
        }
        // Only a finished ramp stops the oscillator; a partial one stays ending, and the next
        // render resumes it.
        if (rampPosition >= 1.0)
            state = State::stopped;
    }
    else if (remaining < numSamples)
        std::fill_n(out, remaining, value);
    else
        output.setConstant(value);
    // The phase keeps advancing through the glide and the hold, while progress is pinned at the
    // end phase.
    phase += numSamples * cyclesPerSample();
    progress = endPhase;
}

float WaveOsc::endValue() const
{
    const float value =
        isVarying() ? segmentValue(*wave->segmentTable, endPhase * tableSize) : wave->constantValue;
    // Values beyond ±0.9 snap to ±1, so 0.95 gives 1 and -0.92 gives -1; values in between are
    // kept.
    if (value > 0.9f)
        return 1.0f;
    if (value < -0.9f)
        return -1.0f;
    return value;
}
