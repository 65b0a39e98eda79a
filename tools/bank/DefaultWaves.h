#pragma once

#include "state/WavePoint.h"

#include <array>
#include <vector>

// The sixteen waves a new plugin instance starts with, in the order of the wave selector, drawn for a
// loop of a quarter note. A wave's level sets the gain: 1 passes the signal, -1 silences it at full mix.
class DefaultWaves
{
public:
    using Points = std::vector<WavePoint>;

    static std::array<Points, 16> const& all();
};
