#pragma once

#include "ui/controls/ClickControl.h"

// Writes its step index into the value on every click, even when the value holds it already, and shows
// the ON states while the value holds it: set controls on one value make a radio group.
class SetControl : public ClickControl
{
public:
    SetControl(ServiceProvider& serviceProvider, ValueAdapterCarrier carrier, int valueToSet);

    bool isOn() const override;
    void clicked(juce::ModifierKeys modifiers) override;

    int const value;
};
