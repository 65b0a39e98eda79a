#pragma once

#include "state/StateListener.h"

#include <memory>
#include <utility>

class WaveGrid;
class WaveSettingsState;

// The wave editor's grid: how finely time and value are divided, which cell a time lies in, and where
// a time or a value snaps to. A time cell is 8192 / (D1·D2·D3) wave units wide; D1 is 3 with the
// triplet grid, else 4.
class WaveGridUtil
{
public:
    // With ignoreNoteGrid, values keep their plain cells while the note grid is shown.
    WaveGridUtil(WaveSettingsState& settings, bool ignoreNoteGrid);
    ~WaveGridUtil();

    // Takes D1 from "showTripletGrid"; repaints the attached grid when a division changed.
    void updateDivisions();

    // The left and right edges of the time cell holding x.
    std::pair<int, int> cellAt(int x) const;
    // The nearer edge of x's cell; the left one on a tie.
    int snapX(int x) const;
    // The nearer value step (1/12 with the note grid, else 1/8); the lower one on a tie.
    float snapY(float y) const;

    // Value lines and value snapping follow semitones.
    bool isNoteGridMode() const;
    int timeCells() const { return d1 * d2 * d3; }
    int valueCells() const { return v1 * v2 * v3; }

    void attachGrid(WaveGrid* grid) { attachedGrid = grid; }

    WaveSettingsState& settings;
    bool const ignoreNoteGrid;
    int d1 = 4, d2 = 4, d3 = 4;
    int const v1 = 1, v2 = 4, v3 = 4;

private:
    void repaintGrid() const;

    WaveGrid* attachedGrid = nullptr;
    std::unique_ptr<StateListener> tripletListener;
    std::unique_ptr<StateListener> noteGridListener;
};
