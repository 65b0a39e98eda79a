#pragma once

#include "shell/AbstractBroadcaster.h"
#include "wave_editor/WavePointListener.h"

// Broadcasts point replacements so that stored references to points follow the edit. Its destruction
// detaches every listener.
class WavePointsOwner : public AbstractBroadcaster<WavePointListener>
{
public:
    void notifyPointReplaced(WavePoint const* old, WavePoint const* replacement);
};
