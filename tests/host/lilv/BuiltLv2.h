#pragma once

// The built LV2 in a host on lilv that behaves as Ardour and jalv do: a time position only when the
// transport starts or changes, parameter values only through patch:Set messages.
#include "LilvHost.h"
#include "support/TimeScale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace BuiltLv2Signal
{
inline constexpr double sampleRate = 48000.0;
inline constexpr int blockSize = 512;
inline constexpr int beat = 24000; // a quarter note at 120 bpm
inline constexpr float level = 0.5f;

inline std::string parameterUri(int index)
{
    return std::string(TOVREL_LV2_URI) + ":param" + (index < 10 ? "0" : "") + std::to_string(index);
}

inline const std::string loopLength = parameterUri(1);
inline const std::string usedWave = parameterUri(3);
inline const std::string mix = parameterUri(11);

inline std::vector<std::string> allParameters()
{
    std::vector<std::string> all;
    for (int i = 0; i < 12; ++i)
        all.push_back(parameterUri(i));
    return all;
}
} // namespace BuiltLv2Signal

class BuiltLv2 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.hasPlugin()) << TOVREL_LV2_BUNDLE;
        ASSERT_TRUE(host.instantiate());
    }

    // The gain of numSamples of a constant input, appended to the gain rendered so far.
    void render(int numSamples)
    {
        for (int done = 0; done < numSamples; done += BuiltLv2Signal::blockSize)
            for (float sample : host.run(std::vector<float>(
                     std::min(BuiltLv2Signal::blockSize, numSamples - done), BuiltLv2Signal::level)))
                gain.push_back(sample / BuiltLv2Signal::level);
    }

    // Ducked just after each beat from first on, open in its middle.
    void expectDucks(int first, int count, int length)
    {
        for (int k = 0; k < count; ++k)
        {
            const auto start = static_cast<std::size_t>(first + k * length);
            EXPECT_LT(gain.at(start + 480), 0.2f) << "beat " << k << " of " << length << " samples";
            EXPECT_GT(gain.at(start + static_cast<std::size_t>(length / 2)), 0.9f) << "beat " << k;
        }
    }

    // Runs silent blocks until the plugin has told values for every name, for at most a second (stretched for
    // slow builds).
    std::map<std::string, float> toldValues(const std::vector<std::string>& names)
    {
        std::map<std::string, float> told;
        for (int attempt = 0; attempt < stretched(1000) / 10; ++attempt)
        {
            runSilentBlockTelling(told);
            if (std::all_of(names.begin(), names.end(),
                            [&](const auto& name) { return told.count(name) != 0; }))
                break;
        }
        return told;
    }

    // The last value the plugin told for each name while silent blocks ran for the given time, as a host
    // running in real time sees them settle.
    std::map<std::string, float> toldValuesFor(int milliseconds)
    {
        std::map<std::string, float> told;
        for (int waited = 0; waited < milliseconds; waited += 10)
            runSilentBlockTelling(told);
        return told;
    }

    // One silent block, the values the plugin told in it put into told, then 10 ms for its message thread.
    void runSilentBlockTelling(std::map<std::string, float>& told)
    {
        host.run(std::vector<float>(BuiltLv2Signal::blockSize, 0.0f));
        for (const auto& [name, value] : host.takeParameterValues())
            told[name] = value;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    LilvHost host{TOVREL_LV2_BUNDLE, TOVREL_LV2_URI, BuiltLv2Signal::sampleRate, BuiltLv2Signal::blockSize};
    std::vector<float> gain;
};
