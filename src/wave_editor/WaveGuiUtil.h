#pragma once

#include "shell/ServiceProviderCarrier.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

class EventFactory;
class HxMouse;
class WaveClipboard;
class WaveStateModel;

// The wave editor's geometry and the services its helpers share. The drawing area is the component's
// bounds less the insets: a point (x in 0..8192, y in -1..1) lies at (left + W·x/8192,
// top + (0.5 - 0.5·y)·H). The active area, the bounds less the active insets, takes the mouse.
class WaveGuiUtil : public ServiceProviderCarrier
{
public:
    static constexpr int period = 8192;

    WaveGuiUtil(ServiceProvider& services, WaveStateModel& wave, juce::Component& component);
    virtual ~WaveGuiUtil() = default;

    juce::Rectangle<int> getDrawingArea() const;
    juce::Rectangle<int> getActiveArea() const;
    // The exact position of a wave point in the component.
    juce::Point<float> positionOf(int x, float y) const;
    // The pixel column of a wave time, rounded to the nearest (halves away from zero).
    int columnOf(int time) const;
    // The wave time of a pixel column, truncated toward zero; 0 without a drawing area.
    int timeAt(int column) const;
    // The wave value of a pixel row, limited to -1..1; 0 without a drawing area.
    float valueAt(int row) const;
    // The rounded pixel position of a wave point.
    juce::Point<int> pixelOf(int x, float y) const;
    // Without width, or with less than two rows, no point can be hovered, inserted or dragged.
    bool hasDrawingArea() const;

    // Hides the pointer over the component while a gesture moves a mark in its place.
    void hidePointer() const;
    // Shows the pointer again where a gesture hid it.
    void showPointer();
    // Puts the pointer on a point of the component.
    void movePointerTo(juce::Point<int> point) const;
    // Where the pointer is, rounded, in the component's coordinates.
    juce::Point<int> pointerPosition() const;

    // The instance's clipboard, held by its shared objects; null where there are none.
    WaveClipboard* const clipboard;
    WaveStateModel& wave;
    juce::Component& component;
    juce::BorderSize<int> insets{11, 0, 11, 0};
    juce::BorderSize<int> activeInsets;
    // Run by the point and wave menus when they close.
    std::function<void()> onMenuClosed;
    EventFactory& eventFactory;
    HxMouse& mouse;
};
