#pragma once

#include <vector>

// A drawn point as the wave model holds it: x in 1/8192 of a cycle, level, curve type.
struct TestPoint
{
    int x;
    float y;
    int factor;
};

using TestPoints = std::vector<TestPoint>;

enum Curve
{
    soft = 1,
    medium = 2,
    hard = 3
};
