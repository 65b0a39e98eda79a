#pragma once

#include "shell/Service.h"
#include "wave_editor/WaveClipboard.h"

// The wave clipboard of an instance, as the wave editor reads it; the instance's shared objects implement it.
class WaveClipboardOwner
{
public:
    TOVREL_SERVICE_INTERFACE(SharedObjects)

    virtual ~WaveClipboardOwner() = default;

    virtual WaveClipboard& getWaveClipboard() = 0;
};
