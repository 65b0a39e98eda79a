#pragma once

#include <juce_core/juce_core.h>

// Why a preset file could not be written, so that the user is told in plain words: a missing folder, a
// folder the user may not write into, a full disk; anything else only the system can name.
class FxpSaveFailure
{
public:
    enum class Cause
    {
        folderMissing,
        noPermission,
        diskFull,
        other
    };

    static Cause causeOf(juce::File const& target, juce::Result const& written);
};
