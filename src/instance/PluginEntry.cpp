/*
 * Host entry point: each call makes a new processor instance.
 */
#include "instance/AudioProcessor.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new AudioProcessor();
}
