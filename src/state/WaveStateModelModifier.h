#pragma once

#include "state/StateModelModifier.h"
#include "state/WavePoint.h"

#include <functional>
#include <vector>

struct WaveSelectionData;

// The modifier interface of a wave: the edit operations on its points and selection. Points are
// addressed by identity: a point argument is a point object of the model's installed snapshot, and a
// returned point is the object in the resulting snapshot.
class WaveStateModelModifier : public StateModelModifier
{
public:
    using Less = std::function<bool(WavePoint const&, WavePoint const&)>;

    // selection may be null to remove the selection; the model keeps its own copy.
    virtual void setSelection(WaveSelectionData const* selection, StateUpdateContext const& context) = 0;
    // Null when the point is not in the wave.
    virtual WavePoint const* replacePoint(WavePoint const* point, WavePoint const& value,
                                          StateUpdateContext const& context) = 0;
    // One entry per point: the point now in the wave, null for a point not in the wave.
    virtual std::vector<WavePoint const*> replacePoints(std::vector<WavePoint const*> const& points,
                                                        std::vector<WavePoint> const& values,
                                                        StateUpdateContext const& context) = 0;
    // Inserts before position; a null position, or one not in the wave, appends.
    virtual WavePoint const* insertPoint(WavePoint const* position, WavePoint const& value,
                                         StateUpdateContext const& context) = 0;
    WavePoint const* addPoint(int x, float y, int factor, StateUpdateContext const& context);
    virtual WavePoint const* addPoint(WavePoint const& value, StateUpdateContext const& context) = 0;
    virtual void removePoint(WavePoint const* point, StateUpdateContext const& context) = 0;
    // Installs the order of less as it comes out (stable).
    virtual void sortPoints(Less const& less, StateUpdateContext const& context) = 0;
    virtual void clearPoints(StateUpdateContext const& context) = 0;
};
