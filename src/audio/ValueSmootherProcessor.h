#pragma once

#include "audio/AbstractValueSmootherProcessor.h"
#include "audio/AudioNode.h"

#include <array>
#include <memory>
#include <vector>

// Owns the smoothers of an instance and runs only those that are moving: a change of a smoothed
// value activates its smoother, which drops out once its output has settled. At most 32 run at once.
class ValueSmootherProcessor : public AudioNode, public AbstractValueSmootherProcessor
{
public:
    static constexpr int maxActive = 32;

    explicit ValueSmootherProcessor(ServiceProvider& serviceProvider);
    ~ValueSmootherProcessor() override;

    ValueSmoother* addValue(const float& target, Port<512, 1>& port,
                            const ValueSmoother::Parameters& parameters) override;
    void activate(ValueSmoother* smoother) override;
    void process(int numSamples) override;
    void reset() override;

    int getNumActive() const { return numActive; }

private:
    void runActive(int numSamples);

    bool resetPending = true;
    std::vector<std::unique_ptr<ValueSmoother>> smoothers;
    std::array<ValueSmoother*, maxActive> active{};
    int numActive = 0;
};
