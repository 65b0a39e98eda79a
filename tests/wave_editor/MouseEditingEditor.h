#pragma once

#include "editor/EditorInstance.h"
#include "ui/support/ScriptedMousePointer.h"
#include "wave_editor/WaveControl.h"

#include <juce_gui_basics/juce_gui_basics.h>

class AudioEditor;
class IndexedWaveStateModel;
class WaveSettingsState;

// A real editor whose wave display takes the mouse, as the developer switch leaves it, with the pointer,
// the held keys and the clock in the test's hands. Mouse events go to the wave control as JUCE delivers
// them; times are milliseconds on the test's clock.
class MouseEditingEditor
{
public:
    MouseEditingEditor();
    ~MouseEditingEditor();

    WaveControl& control() const { return *waveControl; }
    IndexedWaveStateModel& wave() const;
    WaveSettingsState& settings() const;
    std::vector<WavePoint> points() const;
    void setPoints(std::vector<WavePoint> const& points) const;
    // The pixel of a wave point, rounded.
    juce::Point<int> pixelOf(WavePoint const& point) const;
    // A pixel of the curve at a column, where a press inserts a point.
    juce::Point<int> pointOnCurve(int column) const;
    // After two audio blocks: the largest difference between the engine's table of the wave in use and the
    // spline of the editor's points.
    float engineTableError();
    // The edit log of the wave in use.
    int logSteps() const;
    bool undo() const;

    juce::MouseEvent event(juce::Point<int> position, juce::ModifierKeys modifiers = {},
                           int clicks = 1) const;
    void move(juce::Point<int> position);
    void press(juce::Point<int> position, juce::ModifierKeys modifiers = {}, int clicks = 1);
    void drag(juce::Point<int> position);
    void release(juce::Point<int> position);
    // Press and release on the spot after the given time.
    void click(juce::Point<int> position, int heldMs = 50, juce::ModifierKeys modifiers = {}, int clicks = 1);
    // A second press at the position that JUCE counts as a double-click.
    void doubleClick(juce::Point<int> position, int clicks = 2);

    // The pointer the wave editor put in the component's coordinates.
    juce::Point<int> pointerInControl() const;
    // Puts the editor in a window, where the tip line follows the pointer. Tests that do take the
    // "desktop" lock (their suite's name ends in OnTheDesktop).
    void showOnDesktop() const;
    // The shown tip after the posted texts went through.
    juce::String tip();

    ScriptedMousePointer pointer;
    EditorInstance editor;
    juce::ModifierKeys keys;
    juce::int64 now = 1'000'000;

private:
    WaveControl* waveControl = nullptr;
    juce::Point<int> pressPosition;
    juce::int64 pressTime = 0;
    juce::ModifierKeys pressModifiers;
    int pressClicks = 1;
};
