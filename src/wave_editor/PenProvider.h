#pragma once

#include "wave_editor/WavePen.h"

#include <vector>

// The pens a wave editor can draw with; "editMode" k (1 or more) picks the k-th.
class PenProvider
{
public:
    // Our own pens: a ramp, a level line, a bump and a ramp that may stand upright.
    PenProvider();
    // Without pens, our own.
    explicit PenProvider(std::vector<WavePen> pens);

    // The index of the pen "editMode" picks: 1 and below the first, beyond the list the last.
    int indexFor(int editMode) const;
    WavePen const& penFor(int editMode) const;
    int size() const { return static_cast<int>(pens.size()); }

private:
    std::vector<WavePen> pens;
};
