#pragma once

#include "audio/AbstractValueSmootherProcessor.h"
#include "audio/AudioNode.h"

#include <array>
#include <memory>
#include <vector>

class Preferences;

// Owns the smoothers of an instance and runs only those that are moving: a change of a smoothed
// value activates its smoother, which drops out once its output has settled. At most 32 run at once.
class ValueSmootherProcessor : public AudioNode, public AbstractValueSmootherProcessor
{
public:
    static constexpr int maxActive = 32;

    // Finds "Preferences" in the shared domain.
    explicit ValueSmootherProcessor(ServiceProvider& serviceProvider);
    ~ValueSmootherProcessor() override;

    ValueSmoother* addValue(const float& target, Port<512, 1>& port,
                            const ValueSmoother::Parameters& parameters) override;
    void activate(ValueSmoother* smoother) override;
    void process(int numSamples) override;
    void reset() override;

    int getNumActive() const { return numActive; }
    // The user's preferences, for smoothing a product may let them set.
    const Preferences& getPreferences() const { return preferences; }

private:
    void runActive(int numSamples);

    const Preferences& preferences;
    bool resetPending = true;
    std::vector<std::unique_ptr<ValueSmoother>> smoothers;
    std::array<ValueSmoother*, maxActive> active{};
    int numActive = 0;
};
