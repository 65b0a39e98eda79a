#pragma once

#include "state/WaveStateModel.h"
#include "wave_editor/PredefinedSelectionSetup.h"

#include <optional>
#include <vector>

class IndexedWaveStateModel;

// The band of a predefined selection on one wave: where it and its travel limits lie, how far it can
// travel, and which value its place stands for. Positions are wave times that wrap around the end of the
// wave (0..8191); the value is the band's place in its travel, 0 at the left limit, 1 where its end
// meets the right limit.
class PredefinedSelectionGeometry
{
public:
    using Points = WaveStateModel::Points;

    struct BandPoint
    {
        int index;
        float offset;
    };

    // Null when the wave cannot carry the setup: a point the setup names is missing or off the cycle, the
    // wave holds another number of points than the preset (its points stand at other indexes), the band is
    // not shorter than the room between its limits, the preset's band lies outside its travel, or the
    // preset's or the wave's band does not lie between its limits in the order of the preset's travel.
    // Elsewhere a slide rewrites the band's points from the preset, whatever levels, factors and places the
    // wave gave them.
    static std::optional<PredefinedSelectionGeometry> make(PredefinedSelectionSetup const& setup,
                                                           Points const& wave, Points const& preset);

    // (v + 8192) rem 8192.
    static int wrap(int position);
    // An offset in wave units, truncated toward zero.
    static int shift(float offset);

    int bandStart(Points const& points) const;
    int bandEnd(Points const& points) const;
    int leftLimit(Points const& points) const;
    int rightLimit(Points const& points) const;
    // Where the band of these points lies in its travel; the preset's is the default value.
    float valueOf(Points const& points) const;

    // Rewrites the band's points as the preset's, shifted so that the band's start lies at the value's
    // place: one assignment to the wave, recorded like every edit through its current modifier. A wave
    // or preset that lost a point of the band is left as it is.
    void moveBand(IndexedWaveStateModel& wave, IndexedWaveStateModel const& preset, float value) const;

    // The wave still has every point of the band and both limits: what every reading of its points needs.
    bool holdsBand(Points const& points) const;

    int leftPoint;
    float leftShift;
    int rightPoint;
    float rightShift;
    // The moving points in the order of the preset's travel; the first carries the start offset, the last the
    // end offset.
    std::vector<BandPoint> bandPoints;
    int travelSpan;

private:
    PredefinedSelectionGeometry(PredefinedSelectionSetup const& setup, Points const& wave,
                                Points const& preset);

    int distanceFromLeftLimit(int position, Points const& points) const;
    // The band of these points starts within its travel: its place is 0..1.
    bool liesInTravel(Points const& points) const;
    // From the left limit on come the band's start, its points in the order of the preset's travel, its end
    // and the right limit, without passing the left limit again.
    bool liesBetweenLimits(Points const& points) const;
};
