#pragma once

// A control point of a pen's shape, in fractions of the preview rectangle: u along its width, v along
// its height, with a point's curve type (1 soft, 2 medium, 3 hard).
struct WavePenPoint
{
    float u = 0.0f;
    float v = 0.0f;
    int factor = 3;
};
