#pragma once

namespace Math
{
// One cubic piece of a table: its value at t in [0, 1) is ((a·t + b)·t + c)·t + d.
struct CubicSegment
{
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 0.0f;

    float valueAt(float t) const { return ((a * t + b) * t + c) * t + d; }
};
} // namespace Math
