/*
 * Places a predefined selection's band and its limits on a wave whose times wrap at 8192, and
 * moves the band. make validates the setup against the wave and the preset before the private
 * constructor runs, so the constructor can rely on a non-empty band and in-range indexes.
 * Distances measured forward from the left limit turn the wrapping cycle into an ordered line for
 * sorting and for the travel and order checks. valueOf maps the band's place to 0..1, and moveBand
 * maps a value back.
 */
#include "wave_editor/PredefinedSelectionGeometry.h"

#include "audio/WaveSpline.h"
#include "state/IndexedWaveStateModel.h"

#include <algorithm>
#include <cmath>

namespace
{
int timeOf(PredefinedSelectionGeometry::Points const& points, int index)
{
    return points[static_cast<size_t>(index)]->x;
}

// Every point the setup names exists and lies on the cycle, where the sums of its time stay within int.
bool holdsAll(PredefinedSelectionSetup const& setup, PredefinedSelectionGeometry::Points const& points)
{
    auto const count = static_cast<int>(points.size());
    auto const inRange = [&points, count](int index)
    {
        return index >= 0 && index < count && timeOf(points, index) >= 0 &&
               timeOf(points, index) <= WaveSpline::period;
    };
    // An empty moving list is refused here, so the band always has a first and a last point.
    return !setup.movingPoints.empty() && inRange(setup.leftPoint) && inRange(setup.rightPoint) &&
           std::all_of(setup.movingPoints.begin(), setup.movingPoints.end(), inRange);
}
} // namespace

int PredefinedSelectionGeometry::wrap(int position)
{
    // Valid for positions from -8192 up: -100 gives 8092 and 8292 gives 100.
    return (position + WaveSpline::period) % WaveSpline::period;
}

int PredefinedSelectionGeometry::shift(float offset)
{
    // 0.1 gives 819 (819.2 truncated); -0.1 gives -819.
    return static_cast<int>(offset * static_cast<float>(WaveSpline::period));
}

std::optional<PredefinedSelectionGeometry>
PredefinedSelectionGeometry::make(PredefinedSelectionSetup const& setup, Points const& wave,
                                  Points const& preset)
{
    // Equal point counts let one index name the same point in both the wave and the preset.
    if (wave.size() != preset.size() || !holdsAll(setup, wave) || !holdsAll(setup, preset))
        return std::nullopt;
    PredefinedSelectionGeometry geometry(setup, wave, preset);
    // A travel of zero or less leaves no room to slide, and valueOf divides by it.
    if (geometry.travelSpan <= 0 || !geometry.liesInTravel(preset) || !geometry.liesBetweenLimits(preset) ||
        !geometry.liesBetweenLimits(wave))
        return std::nullopt;
    return geometry;
}

// Each slide writes a shifted copy of the preset's group: the band's points lie in the order of the preset's
// travel and the band is as long as the preset's wherever it was slid to, also where it straddles the wave's
// end and their times in the wave start again at 0. The travel is the room between the wave's limits less
// that length.
PredefinedSelectionGeometry::PredefinedSelectionGeometry(PredefinedSelectionSetup const& setup,
                                                         Points const& wave, Points const& preset)
    : leftPoint(setup.leftPoint), leftShift(setup.leftLimitOffset + setup.startOffset),
      rightPoint(setup.rightPoint), rightShift(setup.rightLimitOffset + setup.endOffset), travelSpan(0)
{
    for (int index : setup.movingPoints)
        bandPoints.push_back({index, 0.0f});
    auto const placeInPreset = [this, &preset](BandPoint const& point)
    { return distanceFromLeftLimit(timeOf(preset, point.index), preset); };
    // Stable, so points at the same place keep the setup's order.
    std::stable_sort(bandPoints.begin(), bandPoints.end(),
                     [&placeInPreset](BandPoint const& a, BandPoint const& b)
                     { return placeInPreset(a) < placeInPreset(b); });
    // Set after sorting, so the offsets apply to the band's first and last points in travel order.
    bandPoints.front().offset = setup.startOffset;
    bandPoints.back().offset = setup.endOffset;
    // Left limit 1000 and right limit 7000 give room 6000; a preset band from 1500 to 2500 then
    // leaves a travel of 5000.
    travelSpan = distanceFromLeftLimit(rightLimit(wave), wave) - wrap(bandEnd(preset) - bandStart(preset));
}

int PredefinedSelectionGeometry::bandStart(Points const& points) const
{
    auto const& first = bandPoints.front();
    return wrap(timeOf(points, first.index) + shift(first.offset));
}

int PredefinedSelectionGeometry::bandEnd(Points const& points) const
{
    auto const& last = bandPoints.back();
    return wrap(timeOf(points, last.index) + shift(last.offset));
}

int PredefinedSelectionGeometry::leftLimit(Points const& points) const
{
    return wrap(timeOf(points, leftPoint) + shift(leftShift));
}

int PredefinedSelectionGeometry::rightLimit(Points const& points) const
{
    return wrap(timeOf(points, rightPoint) + shift(rightShift));
}

int PredefinedSelectionGeometry::distanceFromLeftLimit(int position, Points const& points) const
{
    return wrap(position - leftLimit(points));
}

bool PredefinedSelectionGeometry::holdsBand(Points const& points) const
{
    auto const count = static_cast<int>(points.size());
    // Checked before moveBand reads points by index, since the wave it gets may have lost points
    // since make.
    return leftPoint < count && rightPoint < count &&
           std::all_of(bandPoints.begin(), bandPoints.end(),
                       [count](BandPoint const& band) { return band.index >= 0 && band.index < count; });
}

// Exact, in wave units: a slide puts the band's start its rounded place from the left limit, no further.
bool PredefinedSelectionGeometry::liesInTravel(Points const& points) const
{
    // The wrapped distance is never negative, so only the upper bound can fail.
    int const place = distanceFromLeftLimit(bandStart(points), points);
    return place >= 0 && place <= travelSpan;
}

bool PredefinedSelectionGeometry::liesBetweenLimits(Points const& points) const
{
    int reached = distanceFromLeftLimit(bandStart(points), points);
    auto const follows = [&](int position)
    {
        int const place = distanceFromLeftLimit(position, points);
        // A falling wrapped distance means the walk went backwards or passed the left limit again.
        bool const inOrder = place >= reached;
        reached = place;
        return inOrder;
    };
    return std::all_of(bandPoints.begin(), bandPoints.end(),
                       [&](BandPoint const& band) { return follows(timeOf(points, band.index)); }) &&
           follows(bandEnd(points)) && follows(rightLimit(points));
}

float PredefinedSelectionGeometry::valueOf(Points const& points) const
{
    // Band start 2250 with left limit 1000 and travel 5000 gives 0.25.
    return static_cast<float>(distanceFromLeftLimit(bandStart(points), points)) /
           static_cast<float>(travelSpan);
}

void PredefinedSelectionGeometry::moveBand(IndexedWaveStateModel& wave, IndexedWaveStateModel const& preset,
                                           float value) const
{
    auto const& presetPoints = preset.getPoints();
    if (!holdsBand(wave.getPoints()) || !holdsBand(presetPoints))
        return;
    int const presetStart = bandStart(presetPoints);
    int const presetLeft = leftLimit(presetPoints);
    int const currentLeft = leftLimit(wave.getPoints());
    // Rounded: truncated, the preset's own value could land one unit short of the preset.
    auto const place = static_cast<int>(std::lround(static_cast<float>(travelSpan) * value));
    // presetLeft plus the wrapped preset start offset equals presetStart modulo 8192, so by
    // carries the preset's band start to currentLeft plus place. Preset left 1000 and start 1500,
    // current left 2000, travel 4000 and value 0.25 give place 1000 and by 1500, so the start
    // lands at 3000.
    int const by = wrap(place + currentLeft - wrap(presetStart - presetLeft) - presetLeft);

    // Edits go to a scratch copy through its direct modifier, so the wave sees one assignment, not
    // one change per point.
    IndexedWaveStateModel scratch(std::make_shared<IndexedWaveStateModel::IndexedData>());
    auto& modifier = scratch.getDirectModifier();
    modifier.assignFrom(wave, StateUpdateContext{});
    for (auto const& band : bandPoints)
    {
        auto const& source = *presetPoints[static_cast<size_t>(band.index)];
        auto const* target = scratch.getPoints()[static_cast<size_t>(band.index)].get();
        // Level and factor come from the preset; only the time is shifted and wrapped.
        modifier.replacePoint(target, {wrap(source.x + by), source.y, source.factor}, StateUpdateContext{});
    }
    wave.getModifier().assignFrom(scratch, StateUpdateContext{});
}
