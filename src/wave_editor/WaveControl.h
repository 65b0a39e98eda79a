#pragma once

#include "shell/EventResponder.h"
#include "state/StateListener.h"
#include "ui/base/ConfigurableElement.h"
#include "wave_editor/WaveCurve.h"
#include "wave_editor/WaveGrid.h"
#include "wave_editor/WaveGridUtil.h"
#include "wave_editor/WaveGuiUtil.h"

#include <memory>
#include <vector>

class WaveSettingsState;
class WaveStateModel;

// The component that shows one wave: its grid and curve layers, and over them the point handles. It
// follows every change of the wave, and turns its curve pale while the host has released the plugin's
// resources (event 3) until playback is prepared again (event 4).
class WaveControl : public ConfigurableElement, public EventResponder
{
public:
    static constexpr EventId resourcesReleased = 3;
    static constexpr EventId preparedToPlay = 4;

    WaveControl(ServiceProvider& services, WaveStateModel& wave, WaveSettingsState& settings);
    ~WaveControl() override;

    void mouseEnter(juce::MouseEvent const& event) override;
    void mouseExit(juce::MouseEvent const& event) override;
    bool hitTest(int x, int y) override;
    void enablementChanged() override;
    void paintOverChildren(juce::Graphics& g) override;
    void resized() override;
    ConfigurableKind const& kind() const override;
    void handleEvent(Event const& event) override;

    // Gives the grid the left and right insets and the drawing area's height, the curve the whole area.
    void layoutLayers();
    // The pen draws while "editMode" is above 0 and no modifier key is held.
    bool isPenActive(juce::ModifierKeys modifiers) const;
    // A point's mark: a hollow ring for a soft point, growing dots for medium and hard ones; hovered, it
    // lies on a mark in the selection colour (the clicked one when highlighted).
    void paintPointHandle(juce::Graphics& g, juce::Point<float> position, int factor, bool hovered,
                          bool highlighted) const;

    WaveGuiUtil& getGuiUtil() { return guiUtil; }
    WaveGridUtil& getGridUtil() { return gridUtil; }
    WaveGrid& getGrid() { return grid; }
    WaveCurve& getCurve() { return curve; }
    bool isBypassed() const { return bypassed; }
    // Set when the wave changed from elsewhere; the next press clears it.
    bool isGestureAborted() const { return gestureAborted; }

    // How far the drag crosshair reaches past the drawing area on each side.
    juce::BorderSize<int> const crosshairExtension{8, 8, 8, 8};

private:
    void registerListeners();
    void waveChanged(StateUpdateContext const& context);

    WaveStateModel& model;
    WaveSettingsState& settings;
    WaveGuiUtil guiUtil;
    WaveGridUtil gridUtil;
    bool gestureAborted = false;
    bool bypassed = false;
    WaveGrid grid;
    WaveCurve curve;
    std::vector<std::unique_ptr<StateListener>> listeners;
};
