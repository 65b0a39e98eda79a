#pragma once

class WaveGridUtil;
class WaveStateModel;

// What snapping a placed point needs: the wave, its grid, and whether the first point keeps its time.
struct WaveSnapContext
{
    // When set, the wave's first point keeps its time and cannot be clicked or deleted.
    bool firstPointFixed = false;
    WaveStateModel& wave;
    WaveGridUtil& gridUtil;
};
