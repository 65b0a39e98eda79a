/*
 * Builds the audio node that forwards all wave work to the wave set it owns.
 */
#include "audio/WaveProcessor.h"

WaveProcessor::WaveProcessor(ServiceProvider& serviceProvider, std::unique_ptr<WaveSet> waveSet)
    : AudioNode(serviceProvider), waves(std::move(waveSet))
{
}
