/*
 * Binds a control element to one value adapter, passing its changes to the element and then to an
 * optional callback, and deletes the adapter at the end when it owns it.
 */
#include "ui/controls/ReactiveControl.h"

#include "state/ValueAdapter.h"
#include "ui/elements/TipClient.h"

ReactiveControl::ReactiveControl(ServiceProvider& serviceProvider, ValueAdapterCarrier carrier)
    : ControlElement(serviceProvider), valueAdapter(carrier.adapter), ownsValueAdapter(carrier.owned)
{
    if (valueAdapter != nullptr)
        valueListener = valueAdapter->createValueAdapterListener(
            false, [this](ValueAdapter& value, StateUpdateContext context) { valueChanged(value, context); });
    installMouseStateHandler();
    updateControlState();
}

// Released in this order: the callbacks and the tip, then the listener, then an owned adapter.
ReactiveControl::~ReactiveControl()
{
    onValueChange = nullptr;
    hitShape.reset();
    tipClient.reset();
    isOnFunction = nullptr;
    valueListener.reset();
    if (ownsValueAdapter)
        delete valueAdapter;
}

bool ReactiveControl::hitTest(int x, int y)
{
    // A point outside the bounds misses, whatever the shape.
    if (!juce::Component::hitTest(x, y))
        return false;
    if (hitShape == nullptr || hitShape->isEmpty()) // start points alone restrict nothing
        return true;
    return hitShape->contains(static_cast<float>(x), static_cast<float>(y));
}

ValueAdapter* ReactiveControl::getValueAdapter() const
{
    // Without an adapter of its own, it falls back to the element's.
    return valueAdapter != nullptr ? valueAdapter : ControlElement::getValueAdapter();
}

bool ReactiveControl::isOn() const
{
    return isOnFunction ? isOnFunction() : ControlElement::isOn();
}

void ReactiveControl::valueChanged(ValueAdapter& value, StateUpdateContext context)
{
    // ControlElement::valueChanged may delete this control; the callback runs only if the control
    // survived.
    SafePointer<ReactiveControl> alive(this);
    ControlElement::valueChanged(value, context);
    if (alive != nullptr && onValueChange)
        onValueChange(value, context);
}

void ReactiveControl::setTip(juce::String const& text)
{
    // Created from the control's services on the first call only.
    if (tipClient == nullptr)
        tipClient = std::make_unique<TipClient>(getServices(), *this);
    tipClient->setTip(text);
}
