#pragma once

#include "state/WaveStateModel.h"

#include <vector>

// The x positions of a list of wave points, for comparing orders.
inline std::vector<int> xsOf(WaveStateModel::Points const& points)
{
    std::vector<int> xs;
    for (auto const& point : points)
        xs.push_back(point->x);
    return xs;
}

// The values of a list of wave points.
inline std::vector<WavePoint> valuesOf(WaveStateModel::Points const& points)
{
    std::vector<WavePoint> values;
    for (auto const& point : points)
        values.push_back(*point);
    return values;
}

// Sets the points (x, y 0, soft) in the given order.
inline void setXs(WaveStateModel& wave, std::vector<int> const& xs)
{
    WaveStateModel::Points points;
    for (auto x : xs)
        points.push_back(std::make_shared<WavePoint const>(WavePoint{x, 0.0f, WavePoint::soft}));
    wave.setPoints(points);
}

// Counts notifications and keeps the last context.
class WaveChangeCounter final : public StateModel::Listener
{
public:
    void stateModelChanged(StateUpdateContext const& context, StateModel&, void*) override
    {
        ++changes;
        lastContext = context;
    }

    int changes = 0;
    StateUpdateContext lastContext;
};
