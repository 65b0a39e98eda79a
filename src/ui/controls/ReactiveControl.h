#pragma once

#include "ui/controls/ControlElement.h"
#include "ui/controls/ValueAdapterCarrier.h"
#include "ui/elements/TipClientHolder.h"

#include <functional>
#include <memory>

class StateListener;

// A control bound to one state value: it follows the value's changes, tracks the mouse itself, and may
// carry a tip, a value callback, its own on rule and a hit shape.
class ReactiveControl : public ControlElement, public TipClientHolder
{
public:
    ReactiveControl(ServiceProvider& serviceProvider, ValueAdapterCarrier carrier);
    ~ReactiveControl() override;

    bool hitTest(int x, int y) override;
    ValueAdapter* getValueAdapter() const override;
    bool isOn() const override;
    void valueChanged(ValueAdapter& value, StateUpdateContext context) override;
    // Makes the tip client on the first call, even for an empty text; later calls replace the text.
    virtual void setTip(juce::String const& text);
    TipClient* getTipClient() const override { return tipClient.get(); }

    // Replaces the on rule when set.
    std::function<bool()> isOnFunction;
    // Restricts hits to the path when it holds a segment.
    std::shared_ptr<juce::Path> hitShape;
    // Called after every change of the bound value.
    std::function<void(ValueAdapter&, StateUpdateContext)> onValueChange;

private:
    ValueAdapter* valueAdapter;
    // The control deletes the adapter at its end, after the listener.
    bool ownsValueAdapter;
    std::unique_ptr<StateListener> valueListener; // null without an adapter
    std::unique_ptr<TipClient> tipClient;
};
