#pragma once

class WaveGridUtil;
class WaveGuiUtil;
class WavePenController;
class WavePointsController;
class WaveSelectionController;
class WaveSettingsState;
class WaveStateModel;
struct WaveSnapContext;

// The wave editor's helpers as every gesture sees them; each gesture keeps its own copy.
struct WaveControlGestureContext
{
    WaveStateModel& wave;
    WaveGuiUtil& guiUtil;
    WaveGridUtil& gridUtil;
    WaveSnapContext& snapContext;
    WaveSelectionController& selectionController;
    WavePointsController& pointsController;
    WavePenController& penController;
    WaveSettingsState& settings;
    // How far a dragged point's pointer may go past the drawing area sideways, and how far past a
    // neighbour a point must be dragged to pass it.
    int overshoot = 50;
};
