#pragma once

#include "wave_editor/MouseEditingEditor.h"

class WaveSelection;

// Drives the selection box and its handles of a mouse-editing editor as JUCE delivers presses to them:
// events on the pressed component, positions given in the wave editor's coordinates, on the editor's
// clock. The first drag after a press anchors the drag where it happens.
class SelectionBoxMouse
{
public:
    explicit SelectionBoxMouse(MouseEditingEditor& editor) : mouse(editor) {}

    // A box around every point, shown at once.
    WaveSelection& selectAll() const;
    juce::Point<int> centreOf(juce::Component& target) const;

    void press(juce::Component& target, juce::Point<int> position, juce::ModifierKeys keys = {},
               int clicks = 1);
    void drag(juce::Component& target, juce::Point<int> position);
    void release(juce::Component& target, juce::Point<int> position);

private:
    juce::MouseEvent event(juce::Component& target, juce::Point<int> position) const;

    MouseEditingEditor& mouse;
    juce::Point<int> pressPosition;
    juce::int64 pressTime = 0;
    juce::ModifierKeys pressModifiers;
    int pressClicks = 1;
};
