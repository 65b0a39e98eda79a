#pragma once

#include "audio/PositionRing.h"
#include "audio/SamplerateListener.h"
#include "services/SystemInformationFacts.h"
#include "shell/AbstractBroadcaster.h"
#include "shell/Service.h"
#include "shell/ServiceProviderCarrier.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

class Preferences;

// The instance's transport and sample-rate service: sample rate, block size, tempo, play state and
// the musical position of every sample of the current segment. Only the audio thread moves the
// transport; prepare runs outside processing and tells the sample-rate listeners of a new rate.
class AudioMath : public AbstractBroadcaster<SamplerateListener>,
                  public Service,
                  public ServiceProviderCarrier,
                  public SystemInformationFacts::Transport
{
public:
    TOVREL_SERVICE_INTERFACE(AudioMath)

    // How a host's tempo must be corrected by its time signature (a host quirk).
    struct TempoScaling
    {
        int mode = 0;
        bool multiplyByDenominator = false;
    };

    static constexpr int defaultPolyphony = 32;
    static constexpr int mantissaTablePrecision = 16;
    static constexpr int mantissaTableSize = 1 << mantissaTablePrecision;

    // The polyphony comes from the "MasterPolyphony" preference when one is stored and valid.
    explicit AudioMath(ServiceProvider& serviceProvider, const Preferences* preferences = nullptr);

    // A positive decimal number within int range; anything else is no polyphony.
    static std::optional<int> parsePolyphony(const juce::String& text);

    void prepare(int blockSize, double sampleRate);
    void updateFromPlayHead(const juce::Optional<juce::AudioPlayHead::PositionInfo>& position, int numSamples,
                            TempoScaling scaling);
    // Moves the transport by whole samples; negative values move it back.
    void advance(int samples);
    void resetPositionHistory();
    void stop() { playing.store(false, std::memory_order_relaxed); }

    // Registers a rate-dependent node and tells it the current rate at once.
    void addSamplerateListener(AbstractListener& listener);

    static void ensureRingCapacity(PositionRing& ring, int size);

    double getSampleRate() const { return sampleRate; }
    float getSampleRateF() const { return sampleRateF; }
    double getInverseSampleRate() const { return inverseSampleRate; }
    float getInverseSampleRateF() const { return inverseSampleRateF; }
    int getBlockSize() const { return blockSize; }
    // Read by the editor on the message thread as well.
    bool isPlaying() const { return playing.load(std::memory_order_relaxed); }
    double getBpm() const { return bpm; }
    double getReportedBpm() const override { return bpm; }
    float getReportedSampleRate() const override { return sampleRateF; }
    double getPpqPosition() const { return ppqPosition; }
    const PositionRing& getPositionRing() const { return ppqRing; }
    int getPolyphony() const { return polyphony; }
    // Entry k holds the 23-bit mantissa of 2^((k + 0.5) / 65536).
    const std::vector<std::uint32_t>& getMantissaTable() const { return mantissaTable; }
    // The minimal-standard generator's state: both fields hold its first draw.
    const std::array<std::uint32_t, 2>& getRandomState() const { return randomState; }

private:
    double readTempo(const juce::Optional<juce::AudioPlayHead::PositionInfo>& position,
                     TempoScaling scaling) const;
    double ppqPerSample() const { return bpm / 60.0 * inverseSampleRate; }
    void backFill(int pastSamples);
    void writeBlockPositions(int numSamples);
    // Entries first .. first + count of the block's positions, step apart.
    void fillPositions(double* entries, int first, int count, double step) const;
    void notifySamplerateChanged();
    void fillMantissaTable();
    void seedRandomGenerators();

    float sampleRateF = 1.0f;
    double sampleRate = 1.0;
    float inverseSampleRateF = 1.0f;
    double inverseSampleRate = 1.0;
    int blockSize = 0;
    std::atomic<bool> playing{false};
    double bpm = 120.0;
    double ppqPosition = 0.0;
    PositionRing ppqRing;
    int polyphony = defaultPolyphony;
    std::vector<std::uint32_t> mantissaTable;
    std::array<std::uint32_t, 2> randomState{};
    const Preferences* preferences;
};
