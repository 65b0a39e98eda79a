/*
 * Owns every smoother it creates and keeps a fixed list of up to maxActive pointers to those that
 * may be gliding. The activate method adds to the list, and each block runs only the listed
 * smoothers, compacting away those whose process returned false. After reset the list is empty,
 * and the next block runs every smoother once so that each port gets its restarted value.
 */
#include "audio/ValueSmootherProcessor.h"

#include "services/Preferences.h"
#include "shell/ServiceProvider.h"

#include <algorithm>

ValueSmootherProcessor::ValueSmootherProcessor(ServiceProvider& serviceProvider)
    : AudioNode(serviceProvider), preferences(serviceProvider.getService<Preferences>(ServiceDomain::shared))
{
}

ValueSmootherProcessor::~ValueSmootherProcessor()
{
    // Popping from the back destroys the smoothers newest first.
    while (!smoothers.empty())
        smoothers.pop_back();
}

ValueSmoother* ValueSmootherProcessor::addValue(const float& target, Port<512, 1>& port,
                                                const ValueSmoother::Parameters& parameters)
{
    // The vector owns the smoother; the returned pointer stays valid as the vector grows, since
    // only the unique_ptrs move.
    auto* smoother =
        smoothers
            .emplace_back(std::make_unique<ValueSmoother>(*getServiceProvider(), target, port, parameters))
            .get();
    // The new smoother's first run sets its port to the setting's value.
    activate(smoother);
    return smoother;
}

void ValueSmootherProcessor::activate(ValueSmoother* smoother)
{
    const auto end = active.begin() + numActive;
    // A full list ignores the request, and a smoother already listed is not added twice.
    if (numActive == maxActive || std::find(active.begin(), end, smoother) != end)
        return;
    active[static_cast<std::size_t>(numActive++)] = smoother;
}

void ValueSmootherProcessor::process(int numSamples)
{
    if (resetPending)
    {
        resetPending = false;
        // Every smoother runs here because reset emptied the list; the results are ignored, since
        // restart leaves none of them gliding.
        for (auto& smoother : smoothers)
            smoother->process(numSamples);
        return;
    }
    runActive(numSamples);
}

void ValueSmootherProcessor::runActive(int numSamples)
{
    int kept = 0;
    // Compacts in place and keeps the order: with A, B and C listed and B settled, A and C remain
    // and numActive becomes 2.
    for (int i = 0; i < numActive; ++i)
        if (active[static_cast<std::size_t>(i)]->process(numSamples))
            active[static_cast<std::size_t>(kept++)] = active[static_cast<std::size_t>(i)];
    numActive = kept;
}

void ValueSmootherProcessor::reset()
{
    resetPending = true;
    numActive = 0;
    for (auto& smoother : smoothers)
        smoother->restart();
}
