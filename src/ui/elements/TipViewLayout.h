#pragma once

#include "ui/base/ControlLayout.h"
#include "ui/elements/TipScrollCycle.h"

#include <cstdint>
#include <functional>

// Places the tip view's elements: a text that fits by the view's justification with the fades outside
// the view, a wider one at the start of its scroll cycle, moved on by the timer every
// "MILLISECONDS_PER_PIXEL" only when something moves.
class TipViewLayout : public ControlLayout, private juce::Timer
{
public:
    using Clock = std::function<std::int64_t()>;

    TipViewLayout();
    ~TipViewLayout() override;

    // The view takes its size from its owner.
    std::optional<juce::Point<int>> getDefaultSize() const override { return std::nullopt; }
    void layout() override;
    void timerCallback() override;

    // Wall-clock milliseconds; tests set their own.
    void setClock(Clock clock);
    TipScrollCycle const& getCycle() const { return cycle; }
    TipScrollPosition getPosition() const { return position; }

private:
    void readStyle();
    void apply();

    int blendWidth = 15;
    int millisecondsPerPixel = 17;
    TipScrollCycle cycle;
    juce::Rectangle<int> textBounds;
    TipScrollPosition position;
    Clock clock;
};
