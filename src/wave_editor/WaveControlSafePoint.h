#pragma once

#include "wave_editor/WavePointsOwner.h"

class WaveStateModel;

// A reference to one point of a wave that follows the edits announced by its owner and reads as null once
// the point has left the wave.
class WaveControlSafePoint : public AbstractBroadcaster<WavePointListener>::Listener
{
public:
    WaveControlSafePoint(WavePointsOwner& owner, WaveStateModel const& wave);

    void pointReplaced(WavePoint const* old, WavePoint const* replacement) override;

    // The point while it is still one of the wave's points; otherwise it is forgotten.
    WavePoint const* get();
    void set(WavePoint const* newPoint) { point = newPoint; }
    void clear() { point = nullptr; }

    static bool isIn(WaveStateModel const& wave, WavePoint const* point);

private:
    WaveStateModel const& wave;
    WavePoint const* point = nullptr;
};
