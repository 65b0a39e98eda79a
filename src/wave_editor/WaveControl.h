#pragma once

#include "shell/EventResponder.h"
#include "state/StateListener.h"
#include "ui/base/ConfigurableElement.h"
#include "wave_editor/WaveControlGesture.h"
#include "wave_editor/WaveControlGestureContext.h"
#include "wave_editor/WaveCurve.h"
#include "wave_editor/WaveCurveSampler.h"
#include "wave_editor/WaveEditTarget.h"
#include "wave_editor/WaveEditUtil.h"
#include "wave_editor/WaveGrid.h"
#include "wave_editor/WaveGridUtil.h"
#include "wave_editor/WaveGuiUtil.h"
#include "wave_editor/WavePenController.h"
#include "wave_editor/WavePointsController.h"
#include "wave_editor/WaveSelection.h"
#include "wave_editor/WaveSelectionController.h"
#include "wave_editor/WaveSnapContext.h"

#include <functional>
#include <memory>
#include <vector>

class PenProvider;
class WaveSettingsState;
class WaveStateModel;

// The component that shows one wave: its grid and curve layers, and over them the point handles. It
// follows every change of the wave, and turns its curve pale while the host has released the plugin's
// resources (event 3) until playback is prepared again (event 4). Where it takes the mouse, a press
// chooses a gesture that receives the drags, the release and double-clicks; a change of the wave from
// elsewhere ends the gesture.
class WaveControl : public ConfigurableElement, public EventResponder
{
public:
    static constexpr EventId resourcesReleased = 3;
    static constexpr EventId preparedToPlay = 4;

    // The pens "editMode" picks come from pens, which outlives the component. The bool is a switch that
    // every caller here leaves false and nothing here depends on. With a next-wave provider (taken over)
    // the curve runs into the next wave's value at its end instead of wrapping around.
    WaveControl(ServiceProvider& services, WaveStateModel& wave, WaveSettingsState& settings,
                PenProvider const& pens, bool, std::unique_ptr<NextWaveYProvider> nextWaveY);
    ~WaveControl() override;

    void mouseMove(juce::MouseEvent const& event) override;
    void mouseEnter(juce::MouseEvent const& event) override;
    void mouseExit(juce::MouseEvent const& event) override;
    void mouseDown(juce::MouseEvent const& event) override;
    void mouseDrag(juce::MouseEvent const& event) override;
    void mouseUp(juce::MouseEvent const& event) override;
    void mouseDoubleClick(juce::MouseEvent const& event) override;
    bool hitTest(int x, int y) override;
    void enablementChanged() override;
    void paintOverChildren(juce::Graphics& g) override;
    void resized() override;
    ConfigurableKind const& kind() const override;
    void handleEvent(Event const& event) override;

    // Gives the grid the left and right insets and the drawing area's height, the curve the whole area.
    void layoutLayers();
    // The pen draws while "editMode" is above 0 and the pen gesture runs, or the idle one with no
    // modifier key held.
    bool isPenActive(juce::ModifierKeys modifiers) const;
    // Follows the pointer at a position: the hovered point and the candidate.
    void hoverAt(juce::Point<int> position);
    // A point's mark: a hollow ring for a soft point, growing dots for medium and hard ones; hovered, it
    // lies on a mark in the selection colour (the clicked one when highlighted).
    void paintPointHandle(juce::Graphics& g, juce::Point<float> position, int factor, bool hovered,
                          bool highlighted) const;

    WaveGuiUtil& getGuiUtil() { return guiUtil; }
    WavePointsController& getPointsController() { return pointsController; }
    WaveEditUtil& getEditUtil() { return editUtil; }
    WavePenController& getPenController() { return penController; }
    WaveSnapContext& getSnapContext() { return snapContext; }
    WaveSelectionController& getSelectionController() { return selectionController; }
    // The assembly gives the selection box its style here.
    WaveSelection::Config& getSelectionConfig() { return selectionConfig; }
    WaveControlGesture& getCurrentGesture() const { return *currentGesture; }
    WaveGridUtil& getGridUtil() { return gridUtil; }
    WaveGrid& getGrid() { return grid; }
    WaveCurve& getCurve() { return curve; }
    bool isBypassed() const { return bypassed; }
    // Set when the wave changed from elsewhere; the next press clears it.
    bool isGestureAborted() const { return gestureAborted; }

    // How far the drag crosshair reaches past the drawing area on each side.
    juce::BorderSize<int> const crosshairExtension{8, 8, 8, 8};
    // A secondary press away from the points opens the wave menu at this screen position.
    std::function<void(juce::Point<int>)> onWaveMenu;
    // The wave menu's rows: no oscilloscope, no note grid, plain snapping.
    WaveEditUtil::PopupSetup const popupSetup;

    // A press held this long, or dragged this far, turns the idle gesture into a rubber band.
    static constexpr int rubberBandDelayMs = 200;
    static constexpr int rubberBandDistance = 101;

private:
    void registerListeners();
    void waveChanged(StateUpdateContext const& context);
    void endGesture();
    juce::ModifierKeys currentModifiers() const;
    void secondaryPress(juce::MouseEvent const& event);
    void primaryPress(juce::MouseEvent const& event);
    bool startsRubberBand(juce::MouseEvent const& event) const;
    void startRubberBand(juce::MouseEvent const& event);
    void menuClosed();
    WaveSelection::Config makeSelectionConfig();
    void paintCrosshair(juce::Graphics& g);
    void paintPoints(juce::Graphics& g);
    void paintPenPreview(juce::Graphics& g);
    void hidePenPreview();

    WaveStateModel& model;
    WaveSettingsState& settings;
    // The curve the candidate search and the pen read.
    WaveCurveSampler sampler;
    WaveEditTarget const editTarget;
    WaveGuiUtil guiUtil;
    WaveGridUtil gridUtil;
    WaveSnapContext snapContext{false, model, gridUtil};
    WaveSelection::Config selectionConfig;
    WaveSelectionController selectionController{selectionConfig};
    WavePointsController pointsController;
    WaveEditUtil editUtil;
    WavePenController penController;
    WaveControlGestureContext gestureContext;
    std::shared_ptr<WaveControlGesture> defaultGesture;
    std::shared_ptr<WaveControlGesture> currentGesture;
    bool gestureAborted = false;
    bool bypassed = false;
    std::unique_ptr<NextWaveYProvider> const nextWaveY;
    WaveGrid grid;
    WaveCurve curve;
    std::vector<std::unique_ptr<StateListener>> listeners;
};
