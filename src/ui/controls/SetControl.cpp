/*
 * A radio-style button. It is ON exactly while the bound value's index equals its own, and every
 * click writes that index. Without an adapter it stays off and clicks do nothing.
 */
#include "ui/controls/SetControl.h"

#include "state/ValueAdapter.h"

SetControl::SetControl(ServiceProvider& serviceProvider, ValueAdapterCarrier carrier, int valueToSet)
    : ClickControl(serviceProvider, std::move(carrier)), value(valueToSet)
{
    hasOnState = true;
    updateControlState();
}

bool SetControl::isOn() const
{
    auto const* adapter = getValueAdapter();
    return adapter != nullptr && adapter->getIndex() == value;
}

void SetControl::clicked(juce::ModifierKeys)
{
    if (auto* adapter = getValueAdapter())
        adapter->setIndex(value, StateUpdateContext{});
}
