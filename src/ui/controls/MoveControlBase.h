#pragma once

#include "state/StateUpdateContext.h"
#include "ui/controls/MouseMovable.h"

#include <functional>
#include <memory>

class ControlElement;
class StateListener;
class ValueAdapter;

// Binds a MouseMovable to a control element's value: drags and wheel turns over the element write the
// bound state, changes of the state move the control. The drag reaches the host as one change gesture.
class MoveControlBase : public MouseMovable
{
public:
    // Points in element coordinates; the value is the internal one (not inverted).
    using MoveCallback = std::function<void(juce::Point<int>, float)>;
    // May move the point (element coordinates) at which the pointer reappears; true when it did.
    using ReturnPositionHook = std::function<bool(juce::Point<int>&, float)>;

    MoveControlBase(ServiceProvider& provider, ControlElement& element);
    // For an element still being built: its adapter is handed over rather than asked for.
    MoveControlBase(ServiceProvider& provider, ControlElement& element, ValueAdapter* adapter);
    ~MoveControlBase() override;

    // In the adapter's terms: with `inverted`, 1 minus the internal value.
    void setValue(float newValue) override;
    float getValue() const override;
    void setDefaultValue(float newDefault) override;

    ControlElement& getElement() const noexcept { return element; }

    // Dragging up lowers the bound value.
    bool inverted = false;
    ReturnPositionHook returnPositionHook;
    MoveCallback onMoveStart;
    MoveCallback onMoveEnd;

protected:
    void movementStarted() override;
    void valueChanged() override;
    void movementEnded() override;
    void adjustReturnPosition(juce::Point<float>& screenPosition) override;
    // One message-loop turn after the pointer was put back, the element's mouse-over state follows it.
    virtual void warpMouseStateCorrection();

private:
    juce::Point<int> pointerInElement() const;
    void follow(ValueAdapter& changed, StateUpdateContext context);

    ControlElement& element;
    std::unique_ptr<StateListener> adapterListener;
    // The adapter of a gesture begun and not yet ended.
    ValueAdapter* gestureAdapter = nullptr;
    bool followingState = false;
};
