#pragma once

// Fifth-order smooth-step: 0 at 0, 1 at 1, first and second derivatives 0 at both ends.
inline float smoothStep(float y)
{
    return ((6.0f * y - 15.0f) * y + 10.0f) * y * y * y;
}
