/*
 * Detects the running host once, through JUCE's host type and host path, and stores the derived
 * quirk flags.
 */
#include "shell/HostInfo.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace
{
bool hostIsFlStudio()
{
    return juce::PluginHostType().isFruityLoops();
}

bool hostIsMaschine()
{
    // Matches any host whose executable name, lowercased and without its extension, contains
    // "maschine".
    return juce::File(juce::PluginHostType::getHostPath())
        .getFileNameWithoutExtension()
        .toLowerCase()
        .contains("maschine");
}
} // namespace

HostInfo::HostInfo()
    : HostInfo(hostIsFlStudio() ? 1 : 0, hostIsFlStudio(), hostIsFlStudio() || hostIsMaschine())
{
}

HostInfo::HostInfo(int kind, bool flStudio, bool flStudioOrMaschine)
    : hostKind(kind), isFlStudio(flStudio), isFlStudioOrMaschine(flStudioOrMaschine)
{
}
