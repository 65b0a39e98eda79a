/*
 * JUCE's plugin wrappers call this to create each processor instance.
 */
#include "shell/PassThroughProcessor.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new PassThroughProcessor();
}
