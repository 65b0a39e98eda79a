#pragma once

#include "ui/controls/MoveControl.h"
#include "wave_editor/PredefinedSelectionGeometry.h"

#include <memory>
#include <optional>

class IndexedWaveStateModel;
class StateFunctionListener;
class WaveGuiUtil;

// A band over the wave editor that slides a fixed group of the wave's points sideways between two limits.
// Its value, 0..1, is the band's place in its travel; every change rewrites the group as a shifted copy
// of the preset's points. It shows only while it is on (the pointer is over the wave area), hovered or
// dragged. The band is made anew from each change of the wave other than its own slides, so that it reads
// the points the wave holds now (after a reset brings back points a stored wave lacked, or shifted). While
// the wave cannot carry its setup (it holds another number of points than the preset, as where a stored
// wave lacks one, or its group does not lie between its limits) the selection is disabled, draws nothing and
// never changes the wave.
class WavePredefinedSelection : public MoveControl
{
public:
    WavePredefinedSelection(ServiceProvider& services, WaveGuiUtil& guiUtil, IndexedWaveStateModel& wave,
                            IndexedWaveStateModel const& preset, PredefinedSelectionSetup const& setup);
    ~WavePredefinedSelection() override;

    // The control's value listener, which the movement's valueChanged() below would hide.
    using CompositeControl::valueChanged;
    // The movement's value pipeline, which the band's applyValue() below would hide.
    using MouseMovable::applyValue;
    bool hitTest(int x, int y) override;
    void paint(juce::Graphics& g) override;
    bool isOn() const override { return on; }
    ConfigurableKind const& kind() const override;

    // Shows the band while the pointer is over the wave area; recomputes the control state on a change.
    void setOn(bool shouldBeOn);

    bool fitsWave() const { return geometry.has_value(); }
    PredefinedSelectionGeometry const* getGeometry() const { return geometry ? &*geometry : nullptr; }

protected:
    // The movement's press, value change and pointer restore run the band's own steps below.
    void movementStarted() override;
    void valueChanged() override;
    void adjustReturnPosition(juce::Point<float>& screenPosition) override;

private:
    // Remembers where in the band the press grabbed it.
    void pressed();
    // Rewrites the band's points as the preset's, shifted to the value's place.
    void applyValue();
    // Moves the point where the pointer reappears over the place of the band that was grabbed.
    void placePointer(juce::Point<float>& screenPosition);
    // The band's or the zone's pixel range; when start is not left of end it wraps past the wave's end.
    void fillRange(juce::Graphics& g, int start, int end) const;
    // Makes the band's geometry anew when the wave and the preset can carry the setup, and enables the
    // selection while there is one.
    void makeGeometry();
    // Takes the band's current place in the wave as its value.
    void showPlaceOfWave();
    void drawEdge(juce::Graphics& g, int x) const;

    WaveGuiUtil& guiUtil;
    IndexedWaveStateModel& wave;
    IndexedWaveStateModel const& preset;
    PredefinedSelectionSetup const setup;
    std::optional<PredefinedSelectionGeometry> geometry;
    std::unique_ptr<StateFunctionListener> waveListener;
    bool on = false;
    bool showingPlace = false;
    bool movingBand = false;
    int pressX = 0;
    int grabOffset = 0;
};
