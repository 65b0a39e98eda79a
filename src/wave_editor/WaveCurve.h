#pragma once

#include "audio/NextWaveYProvider.h"
#include "audio/WavePointsBuffer.h"
#include "state/StateModel.h"
#include "ui/base/ConfigurableElement.h"
#include "ui/services/TimerSlave.h"

class WaveStateModel;

// The wave editor's curve: the wave's spline, sampled once per pixel column and stroked into filled
// outlines, with its periodic continuation in the left and right margins. A change of the wave only
// marks the curve stale; the next timer tick rebuilds it once, however many changes came.
class WaveCurve : public ConfigurableElement, public TimerSlave, public StateModel::Listener
{
public:
    static constexpr float thickness = 2.5f;

    // With a next-wave provider the curve runs into its value at the end instead of wrapping around;
    // the provider outlives the curve.
    WaveCurve(ServiceProvider& serviceProvider, WaveStateModel& wave,
              NextWaveYProvider const* nextWaveY = nullptr);
    ~WaveCurve() override;

    // Rebuilds the three outlines from the wave's points and repaints; an area without width or
    // height leaves them empty.
    void updatePath();

    void paint(juce::Graphics& g) override;
    void resized() override { updatePath(); }
    ConfigurableKind const& kind() const override;
    void applyStyle() override { repaint(); }
    void tick() override;
    void stateModelChanged(StateUpdateContext const& context, StateModel& model, void* data) override;

    // Margins outside the left and right insets show the wave's continuation.
    void setInsets(juce::BorderSize<int> newInsets) { insets = newInsets; }
    juce::BorderSize<int> getInsets() const { return insets; }

    // While the host has released the plugin's resources the fills take their bypassed colours.
    void setBypassed(bool shouldBeBypassed) { bypassed = shouldBeBypassed; }
    bool isBypassed() const { return bypassed; }
    bool isStale() const { return stale; }

private:
    bool hasMargins() const { return insets.getLeft() + insets.getRight() > 0; }

    juce::BorderSize<int> insets;
    bool stale = false;
    WaveStateModel& wave;
    NextWaveYProvider const* const nextWaveY;
    WavePointsBuffer knots;
    bool bypassed = false;
    juce::Path curve;
    juce::Path rightMargin;
    juce::Path leftMargin;
};
