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
    // The movement's press and pointer restore run the slider's own steps below.
    void movementStarted() override;
    void adjustReturnPosition(juce::Point<float>& screenPosition) override;

private:
    // The movement's own press, then the shown phase at the press.
    void pressed();
    // Moves the point where the pointer reappears by as far as the end line moved since the press.
    void placePointer(juce::Point<float>& screenPosition);
    // The drag binds to the adapter as given: the slider is not yet whole enough to be asked for it.
    WavePhaseSlider(ServiceProvider& services, ValueAdapter* adapter, ValueAdapterCarrier&& phase);
    void layout();
    float shownPhase() const;
    int positionOf(float phase) const;

    float pressValue = 0.0f;
    juce::Rectangle<float> inner;
    // The end line's horizontal range.
    juce::Range<float> travel;
};
