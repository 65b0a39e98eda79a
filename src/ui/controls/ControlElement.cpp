/*
 * Derives each element's ControlState from its own mouse tracking when it has a MouseStateHandler,
 * and otherwise takes the value, mouse and state of its parent control. A state change repaints
 * the element and fires onControlStateChange. Per-state style lookups then use that state.
 */
#include "ui/controls/ControlElement.h"

#include "state/ValueAdapter.h"

ControlElement::ControlElement(ServiceProvider& serviceProvider) : ConfigurableElement(serviceProvider)
{
    setVisible(true);
    // Plain elements let the mouse through to the control beneath them.
    setInterceptsMouseClicks(false, false);
}

void ControlElement::installMouseStateHandler()
{
    // The handler is built on this element, and it reports through mouseStateChanged.
    mouseStateHandler = std::make_unique<MouseStateHandler>(*this);
    setInterceptsMouseClicks(true, true);
}

void ControlElement::setParentControl(ControlElement* parent)
{
    parentControl = parent;
    // With its own handler the element works out its state again for the new parent's value;
    // otherwise its state is the parent's, so it only repaints and notifies.
    if (mouseStateHandler != nullptr)
        updateControlState();
    else
        controlStateChanged();
}

ValueAdapter* ControlElement::getValueAdapter() const
{
    // Each element that does not override this asks its parent, so the call climbs to the first
    // ancestor that overrides it, or gives null at the top.
    return parentControl != nullptr ? parentControl->getValueAdapter() : nullptr;
}

MouseState ControlElement::getMouseState() const
{
    if (mouseStateHandler != nullptr)
        return mouseStateHandler->getMouseState();
    return parentControl != nullptr ? parentControl->getMouseState() : MouseState::normal;
}

bool ControlElement::isOn() const
{
    if (!hasOnState)
        return false;
    if (mouseStateHandler != nullptr)
    {
        auto const* adapter = getValueAdapter();
        // On means the bound value's index is not 0; with no adapter the element is never on.
        return adapter != nullptr && adapter->getIndex() != 0;
    }
    return parentControl != nullptr && parentControl->isOn();
}

ControlState ControlElement::getControlState() const
{
    if (mouseStateHandler != nullptr)
        return controlState;
    return parentControl != nullptr ? parentControl->getControlState() : ControlState::NORMAL;
}

void ControlElement::setControlState(ControlState newState, ControlState oldState)
{
    // An unchanged state skips the repaint and the callback.
    if (newState == oldState)
        return;
    controlState = newState;
    controlStateChanged();
}

void ControlElement::updateControlState()
{
    if (mouseStateHandler == nullptr)
        return;
    auto const mouse = getMouseState();
    auto newState = ControlState::DISABLED;
    if (isEnabled())
    {
        // Row and column pick an enum value. For example, enabled, on and hovered gives 3 + 1 = 4,
        // which is ON_OVER. A disabled element is DISABLED whatever its mouse or value.
        auto const row = isOn() ? 3 : 0;
        auto const column = mouse == MouseState::down ? 2 : mouse == MouseState::over ? 1 : 0;
        newState = static_cast<ControlState>(row + column);
    }
    setControlState(newState, controlState);
}

void ControlElement::mouseStateChanged()
{
    if (onMouseStateChange)
    {
        // The callback may delete the element, so the state is only updated if it still exists.
        SafePointer<ControlElement> alive(this);
        onMouseStateChange(getMouseState());
        if (alive == nullptr)
            return;
    }
    updateControlState();
}

void ControlElement::controlStateChanged()
{
    repaint();
    if (onControlStateChange)
        onControlStateChange(getControlState());
}

void ControlElement::valueChanged(ValueAdapter&, StateUpdateContext)
{
    repaint();
    updateControlState();
}

void ControlElement::mouseEnter(juce::MouseEvent const& event)
{
    // Without a handler the element does not take clicks, so these forwards do nothing for it.
    if (mouseStateHandler != nullptr)
        mouseStateHandler->mouseEnter(event);
}

void ControlElement::mouseExit(juce::MouseEvent const& event)
{
    if (mouseStateHandler != nullptr)
        mouseStateHandler->mouseExit(event);
}

void ControlElement::mouseDown(juce::MouseEvent const& event)
{
    if (mouseStateHandler != nullptr)
        mouseStateHandler->mouseDown(event);
}

void ControlElement::mouseDrag(juce::MouseEvent const& event)
{
    if (mouseStateHandler != nullptr)
        mouseStateHandler->mouseDrag(event);
}

void ControlElement::mouseUp(juce::MouseEvent const& event)
{
    if (mouseStateHandler != nullptr)
        mouseStateHandler->mouseUp(event);
}

size_t ControlElement::index(ControlState state)
{
    auto const i = static_cast<int>(state);
    // Any value outside 0..6 maps to 0, NORMAL; for example, 7 gives 0.
    return i >= 0 && i <= 6 ? static_cast<size_t>(i) : 0;
}
