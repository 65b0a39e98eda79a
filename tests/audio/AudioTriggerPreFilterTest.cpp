/*
 * Measures AudioTriggerPreFilter's settled gain at 48 kHz for single sines. One second of tone is
 * fed to both channels in whole 512-sample blocks, and the peak is taken over the second half. The
 * cases show that cutoffs at their ends (highpass 0, lowpass 1) pass the signal unchanged, and
 * that a cutoff inside the range cuts the tone on its stopped side while letting the other
 * through.
 */
#include "audio/AudioTriggerPreFilter.h"

#include "AudioMathInstance.h"
#include "TriggerSignals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
// Peak of a sine of `frequency` after the filter has settled, relative to its input peak.
float gainAt(double frequency, float hpCutoff, float lpCutoff)
{
    // Each call gets its own fresh 48 kHz transport and filter math, so the filter state never
    // carries over between cases.
    AudioMathInstance instance{48000.0};
    auto const& filterMath = instance.provider.getService<FilterAudioMath>(ServiceDomain::shared);
    AudioTriggerPreFilter filter;
    TriggerSignals signal(48000.0, 48000);
    signal.addTone(0, frequency, 1.0f);
    Port<512, 2> port;
    float peak = 0.0f;
    // Only whole blocks are run: 93 × 512 = 47616 samples, and the last 384 are dropped.
    for (size_t start = 0; start + 512 <= signal.samples.size(); start += 512)
    {
        std::copy_n(signal.samples.begin() + static_cast<long>(start), 512, port.left);
        std::copy_n(signal.samples.begin() + static_cast<long>(start), 512, port.right);
        port.varying = true;
        filter.process(port, 512, hpCutoff, lpCutoff, filterMath);
        // The peak counts only from 0.5 s on, after the filter has settled.
        if (start >= 24000)
            for (int i = 0; i < 512; ++i)
                peak = std::max({peak, std::abs(port.left[i]), std::abs(port.right[i])});
    }
    return peak;
}
} // namespace

TEST(AudioTriggerPreFilterTest, FiltersOnlyWhenTheCutoffsAreAwayFromTheirEnds)
{
    struct Case
    {
        double frequency;
        float hpCutoff;
        float lpCutoff;
        float minGain;
        float maxGain;
    };
    // Highpass 0.5 is at 659 Hz, lowpass 0.3 at 164 Hz; four one-poles take 55 Hz down to about 0.81.
    for (const auto& c : {Case{55.0, 0.0f, 1.0f, 0.999f, 1.001f}, Case{5000.0, 0.0f, 1.0f, 0.999f, 1.001f},
                          Case{55.0, 0.5f, 1.0f, 0.0f, 0.01f}, Case{5000.0, 0.5f, 1.0f, 0.95f, 1.01f},
                          Case{5000.0, 0.0f, 0.3f, 0.0f, 0.01f}, Case{55.0, 0.0f, 0.3f, 0.78f, 0.84f}})
    {
        const float gain = gainAt(c.frequency, c.hpCutoff, c.lpCutoff);
        EXPECT_GE(gain, c.minGain) << c.frequency << " " << c.hpCutoff << " " << c.lpCutoff;
        EXPECT_LE(gain, c.maxGain) << c.frequency << " " << c.hpCutoff << " " << c.lpCutoff;
    }
}
