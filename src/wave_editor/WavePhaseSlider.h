#pragma once

#include "ui/controls/MoveControlBase.h"
#include "ui/controls/ReactiveControl.h"

// Where a one-shot run of the wave ends: an end line at the bound phase with a tab hanging left of it,
// and the rest of the wave dimmed. Only the tab takes the mouse; a drag moves the line with the pointer,
// pixel for pixel. Phases below 0.1 are shown, hit and placed as 0.1.
class WavePhaseSlider : public ReactiveControl, public MoveControlBase
{
public:
    static constexpr float lowestShownPhase = 0.1f;

    WavePhaseSlider(ServiceProvider& services, ValueAdapterCarrier phase);
    ~WavePhaseSlider() override;

    bool hitTest(int x, int y) override;
    void paint(juce::Graphics& g) override;
    void resized() override;
    void applyStyle() override;
    ConfigurableKind const& kind() const override;

    // The end line's column: the phase's place in the travel, truncated.
    int getEndPosition() const;
    juce::Rectangle<int> getTabBounds() const;
    juce::Rectangle<float> getInner() const { return inner; }

    juce::Point<int> markerSize{19, 16};

protected:
    void movementStarted() override;
    void adjustReturnPosition(juce::Point<float>& screenPosition) override;

private:
    // The drag binds to the adapter as given: the slider is not yet whole enough to be asked for it.
    WavePhaseSlider(ServiceProvider& services, ValueAdapter* adapter, ValueAdapterCarrier&& phase);
    void layout();
    float shownPhase() const;
    int positionOf(float phase) const;

    float pressValue = 0.0f;
    juce::Rectangle<float> inner;
    float travelStart = 0.0f;
    float travelEnd = 0.0f;
};
