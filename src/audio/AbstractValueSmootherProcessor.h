#pragma once

#include "audio/Port.h"
#include "audio/ValueSmoother.h"
#include "shell/Service.h"

// The instance's value smoothers as the block loop and the product see them.
class AbstractValueSmootherProcessor : public Service
{
public:
    TOVREL_SERVICE_INTERFACE(AbstractValueSmootherProcessor)

    // Smooths `target` (a state's stored value) into `port`; the processor owns the smoother.
    virtual ValueSmoother* addValue(const float& target, Port<512, 1>& port,
                                    const ValueSmoother::Parameters& parameters) = 0;
    // Runs the smoother from the next process on, until its output has settled.
    virtual void activate(ValueSmoother* smoother) = 0;
    // Fills the smoothed ports for the segment about to be rendered (at most 512 samples).
    virtual void process(int numSamples) = 0;
    // Host reset: every port jumps to its state's value at the next process.
    virtual void reset() = 0;
};
