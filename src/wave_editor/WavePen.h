#pragma once

#include "audio/WavePointsBuffer.h"

#include <vector>

// A control point of a pen's shape, in fractions of the preview rectangle: u along its width, v along
// its height, with a point's curve type (1 soft, 2 medium, 3 hard).
struct WavePenPoint
{
    float u = 0.0f;
    float v = 0.0f;
    int factor = 3;
};

// One stroke shape the pen draws into a wave: control points from the rectangle's start corner
// (0, 0) to its far edge (u 1), the spline through them, and that spline's picture as 256 samples.
class WavePen
{
public:
    static constexpr int tableSize = 256;

    // At least the start and the end point, in ascending u. A pen without zeroWidth never gets a
    // preview of width 0: it takes one time cell instead.
    WavePen(std::vector<WavePenPoint> controlPoints, bool zeroWidth);

    bool allowsZeroWidth() const { return zeroWidth; }
    std::vector<WavePenPoint> const& getControlPoints() const { return points; }
    WavePointsBuffer const& getStroke() const { return stroke; }

    bool isStale() const { return stale; }
    // The shape's v at u = i/256; rendered by the engine's spline when the pen is stale.
    std::vector<float> const& getSampleTable() const;

private:
    bool zeroWidth;
    std::vector<WavePenPoint> points;
    WavePointsBuffer stroke;
    // A cache of the stroke, rendered on first use by the painting.
    mutable std::vector<float> sampleTable;
    mutable bool stale = true;
};
