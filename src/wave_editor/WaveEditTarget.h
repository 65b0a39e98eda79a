#pragma once

class WaveStateModel;

// The wave the editor's helpers change, each change one recorded edit through WaveStateModel::modify or
// WaveStateModel::rebuild.
struct WaveEditTarget
{
    WaveStateModel& model;
};
