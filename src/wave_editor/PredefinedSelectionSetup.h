#pragma once

#include <vector>

// Which points of a wave the predefined selection slides together, and between which limits. Indices
// count positions in the wave's point list; offsets are fractions of the wave's length.
struct PredefinedSelectionSetup
{
    int leftPoint = 0;
    int rightPoint = 0;
    std::vector<int> movingPoints;
    float leftLimitOffset = 0.0f;
    float rightLimitOffset = 0.0f;
    // Shift of the band's start from the first moving point and of its end from the last one.
    float startOffset = 0.0f;
    float endOffset = 0.0f;
};
