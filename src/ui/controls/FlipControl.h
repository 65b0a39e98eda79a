#pragma once

#include "ui/controls/ClickControl.h"

#include <optional>

// Steps its value to the next step on each click (the previous one with a direction other than 0),
// wrapping around; a toggle on a two-step value. Shows the ON states while the step is not 0. Without
// wrap it disables itself at the end it steps towards, within range when one is set.
class FlipControl : public ClickControl
{
public:
    FlipControl(ServiceProvider& serviceProvider, ValueAdapterCarrier carrier);

    void setParentControl(ControlElement* parent) override;
    void valueChanged(ValueAdapter& value, StateUpdateContext context) override;
    void clicked(juce::ModifierKeys modifiers) override;

    std::optional<juce::Range<int>> range;
    int direction = 0;
    bool wrap = true;

private:
    void updateEnablement();
};
