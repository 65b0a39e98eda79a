#pragma once

#include "ui/controls/MousePointer.h"

#include <vector>

// A pointer that tests move and read, installed while it lives: no display is asked or moved.
class ScriptedMousePointer : public MousePointer
{
public:
    ScriptedMousePointer() : use(*this) {}

    juce::ModifierKeys getModifiersRealtime() const override { return modifiers; }
    juce::Point<float> getPosition() const override { return position; }

    void setPosition(juce::Point<float> screenPosition) override
    {
        position = screenPosition;
        moves.push_back(screenPosition);
    }

    void hideCursor() override { cursorHidden = true; }
    void showCursor() override { cursorHidden = false; }
    juce::Rectangle<int> getDisplayAreaAt(juce::Point<int>) const override { return display; }

    juce::ModifierKeys modifiers;
    juce::Point<float> position;
    juce::Rectangle<int> display{0, 0, 1280, 800};
    std::vector<juce::Point<float>> moves; // every position the program set
    bool cursorHidden = false;

private:
    ScopedUse use;
};
