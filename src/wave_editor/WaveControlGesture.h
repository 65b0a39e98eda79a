#pragma once

#include "state/StateModelModification.h"
#include "state/WavePoint.h"
#include "wave_editor/WaveControlGestureContext.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <utility>
#include <vector>

class WaveStateModel;

// What the wave editor does with the drags, releases and double-clicks of one press. The editor chooses
// a gesture at each press and returns to its idle one after the release. A gesture that edits the wave
// many times makes one edit-log step of it: from beginLoggedEdit until its destruction.
class WaveControlGesture
{
public:
    using ModificationPtr = StateModelModification::Ptr;

    explicit WaveControlGesture(WaveControlGestureContext const& context);
    virtual ~WaveControlGesture();

    virtual bool isIdle() const { return false; }
    virtual bool isPen() const { return false; }
    virtual bool redrawsCurveWhileDragging() const { return false; }
    virtual bool canStartSelection(juce::MouseEvent const&) const { return false; }
    virtual bool isPointDrag() const { return false; }
    virtual void mouseDrag(juce::MouseEvent const&) {}
    // The step a rubber band started from here continues, or null.
    virtual ModificationPtr continuedModification(juce::MouseEvent const&) const { return nullptr; }
    virtual void mouseUp(juce::MouseEvent const&) {}
    virtual void mouseDoubleClick(juce::MouseEvent const&) {}

    WaveControlGesture(WaveControlGesture const&) = delete;
    WaveControlGesture& operator=(WaveControlGesture const&) = delete;

protected:
    // Keeps the wave as it is now and stops its log from recording.
    void beginLoggedEdit();
    // Records one step from the kept wave to the wave as it is, none when it came back (within 1e-6).
    void endLoggedEdit();

    // Snapping applies while "isSnapped" differs from Shift.
    bool snaps(bool shiftDown) const;
    // A new point's place: time and value snapped to the grid, the time also to neighbours in its cell.
    WavePoint placeSnapped(WavePoint point, juce::ModifierKeys modifiers) const;
    // Inserts before the right neighbour in time, else at the end; the new point object.
    WavePoint const* insertPoint(WavePoint const& point) const;
    // The points nearest in time below and above x (none at exactly x), or null.
    WavePoint const* leftNeighbourInTime(int x) const;
    WavePoint const* rightNeighbourInTime(int x) const;
    void repaint() const;

    WaveControlGestureContext const context;
    std::unique_ptr<WaveStateModel> snapshot;
};

// The candidate nearest to x among candidates, then low, then high; the first on a tie.
int snapToNearest(int x, std::pair<int, int> cell, std::vector<int> candidates);
