#pragma once

struct WavePoint;
class WaveStateModel;

// Keeps a wave's selection in step with an edit of one of its points: the selection is copied, the old
// point's entries follow the replacement (or go, for a removal), and the copy is set on the wave.
class WaveSelectionPointEdit
{
public:
    static void follow(WaveStateModel& wave, WavePoint const* old, WavePoint const* replacement);
};
