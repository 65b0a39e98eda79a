/*
 * Returns the fixed predefined-selection row for a wave. The table has sixteen rows, in the order
 * of the WaveId values, with columns as listed in the comment inside the function.
 */
#include "editor/PredefinedSelectionTable.h"

#include <array>
#include <cstddef>

PredefinedSelectionSetup const& PredefinedSelectionTable::rowFor(Defs::WaveId wave)
{
    // leftPoint, rightPoint, movingPoints, leftLimitOffset, rightLimitOffset, startOffset, endOffset
    static std::array<PredefinedSelectionSetup, 16> const rows{{
        {0, 2, {5, 3, 4, 1}, 0.02f, 0.0f, -0.02f, 0.0f},
        {0, 2, {5, 3, 4, 1}, 0.02f, 0.0f, -0.02f, 0.0f},
        {0, 2, {5, 3, 4, 1}, 0.0f, -0.01f, 0.0f, 0.01f},
        {0, 2, {3, 4, 1}, 0.05f, 0.0f, -0.05f, 0.0f},
        {0, 2, {3, 4, 1}, 0.05f, 0.0f, -0.05f, 0.0f},
        {2, 1, {3, 5, 4, 0, 6}, 0.0f, 0.0f, 0.0f, 0.0f},
        {0, 2, {3, 4, 1}, 0.02f, 0.0f, -0.02f, 0.0f},
        {0, 1, {2, 3, 4, 5}, 0.015f, 0.0f, -0.015f, 0.0f},
        {0, 2, {3, 1}, 0.1f, 0.0f, -0.1f, 0.01f},
        {0, 2, {3, 1}, 0.03f, 0.0f, -0.03f, 0.03f},
        {0, 2, {3, 4, 1}, 0.01f, 0.0f, -0.01f, 0.0f},
        {0, 2, {3, 4}, 0.01f, -0.03f, -0.01f, 0.03f},
        {4, 3, {1, 2}, 0.01f, -0.018f, -0.03f, 0.03f},
        {0, 3, {4, 1, 2}, 0.0f, -0.018f, 0.0f, 0.03f},
        {0, 4, {2, 3, 1}, 0.0f, 0.0f, 0.0f, 0.0f},
        {2, 3, {1, 4}, 0.03f, -0.005f, -0.03f, 0.05f},
    }};
    // The wave id is cast straight to the row index; row 0 binds points 0 and 2, moves 5, 3, 4 and
    // 1, and has left limit offset 0.02 and start offset -0.02.
    return rows[static_cast<std::size_t>(wave)];
}
