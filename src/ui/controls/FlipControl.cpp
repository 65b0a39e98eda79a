/*
 * Steps a bound value by one on each click and keeps the control's enablement in step with the
 * value, both when it is attached to a parent and when the value changes.
 */
#include "ui/controls/FlipControl.h"

#include "state/ValueAdapter.h"

FlipControl::FlipControl(ServiceProvider& serviceProvider, ValueAdapterCarrier carrier)
    : ClickControl(serviceProvider, std::move(carrier))
{
    // hasOnState is set before the first state update, so the ON row is chosen from the start.
    hasOnState = true;
    updateControlState();
}

void FlipControl::setParentControl(ControlElement* parent)
{
    ClickControl::setParentControl(parent);
    updateEnablement();
}

void FlipControl::valueChanged(ValueAdapter& value, StateUpdateContext context)
{
    // The base handler may delete this control, so enablement is only updated if it survives.
    SafePointer<FlipControl> alive(this);
    ClickControl::valueChanged(value, context);
    if (alive != nullptr)
        updateEnablement();
}

void FlipControl::clicked(juce::ModifierKeys)
{
    if (auto* adapter = getValueAdapter())
        adapter->setIndex(direction == 0 ? adapter->getNextIndex() : adapter->getPreviousIndex(),
                          StateUpdateContext{});
}

void FlipControl::updateEnablement()
{
    auto const* adapter = getValueAdapter();
    // With wrap on, enablement is left as it is.
    if (wrap || adapter == nullptr)
        return;
    auto const index = adapter->getIndex();
    // For example, with 4 values, direction 0 and no range, the control stays enabled at index
    // 0..2 and is disabled at 3.
    if (direction != 0)
        setEnabled(index > (range ? range->getStart() : 0));
    else
        setEnabled(index < (range ? range->getEnd() : adapter->getNumValues()) - 1);
}
