/*
 * Connects MouseMovable's gesture hooks to the element's value adapter. A press begins a host
 * change gesture, each applied value is written to the adapter, and the release ends the gesture
 * and rechecks mouse-over one message-loop turn later. An adapter listener feeds outside changes
 * back through setValue, with followingState set so they are not written back.
 */
#include "ui/controls/MoveControlBase.h"

#include "state/StateListener.h"
#include "state/ValueAdapter.h"
#include "ui/controls/ControlElement.h"
#include "ui/controls/HxMouse.h"

#include <utility>

namespace
{
float defaultOf(ValueAdapter const* adapter)
{
    // Without an adapter, the drag's default is 0.
    return adapter != nullptr ? adapter->getDefaultNormalisedValue() : 0.0f;
}

// The gesture's own begin and end notifications, and their echo, move nothing.
bool isGestureNotification(StateUpdateContext context)
{
    auto const subKind = context.getSubKind();
    // Only sub-kinds 1 through 3 are skipped; a change of any other sub-kind moves the control.
    return subKind >= 1 && subKind <= 3;
}
} // namespace

MoveControlBase::MoveControlBase(ServiceProvider& provider, ControlElement& controlElement)
    : MoveControlBase(provider, controlElement, controlElement.getValueAdapter())
{
}

MoveControlBase::MoveControlBase(ServiceProvider& provider, ControlElement& controlElement,
                                 ValueAdapter* adapter)
    : MouseMovable(provider, controlElement, defaultOf(adapter)), element(controlElement)
{
    // The element stays down while the drag goes on outside its bounds.
    if (auto* handler = element.getMouseStateHandler())
        handler->overWhileDragging = true;
    if (adapter != nullptr)
        adapterListener = adapter->createValueAdapterListener(
            true, [this](ValueAdapter& changed, StateUpdateContext context) { follow(changed, context); });
}

MoveControlBase::~MoveControlBase()
{
    // Deleted with the button still held (the editor closed): the host must not keep the parameter touched.
    if (auto* adapter = std::exchange(gestureAdapter, nullptr))
        adapter->endChangeGesture();
    onMoveEnd = {};
    onMoveStart = {};
    returnPositionHook = {};
    adapterListener.reset();
}

// The state holds the value already: writing it back would change it, as 1 - (1 - v) is not always v, and
// tell the host of an edit nobody made.
void MoveControlBase::follow(ValueAdapter& changed, StateUpdateContext context)
{
    if (isGestureNotification(context))
        return;
    // Restored to its earlier value when the scope ends.
    const juce::ScopedValueSetter<bool> following(followingState, true);
    setValue(changed.getNormalisedValue());
}

void MoveControlBase::setValue(float newValue)
{
    // Example: with inverted set, an adapter value of 0.25 is stored as 0.75, and getValue returns
    // 0.25 again.
    MouseMovable::setValue(inverted ? 1.0f - newValue : newValue);
}

float MoveControlBase::getValue() const
{
    return inverted ? 1.0f - value : value;
}

void MoveControlBase::setDefaultValue(float newDefault)
{
    MouseMovable::setDefaultValue(inverted ? 1.0f - newDefault : newDefault);
}

void MoveControlBase::valueChanged()
{
    if (followingState)
        return;
    if (auto* adapter = element.getValueAdapter())
        adapter->setNormalisedValue(getValue(), StateUpdateContext());
}

void MoveControlBase::movementStarted()
{
    // onMoveStart may delete the element; the SafePointer shows whether it survived before the
    // adapter is touched.
    juce::Component::SafePointer<ControlElement> alive(&element);
    if (onMoveStart)
        onMoveStart(pointerInElement(), value);
    if (alive == nullptr)
        return;
    if (auto* adapter = element.getValueAdapter())
    {
        adapter->beginChangeGesture();
        // Remembered so the destructor can end a gesture left open mid-drag.
        gestureAdapter = adapter;
    }
}

void MoveControlBase::movementEnded()
{
    juce::Component::SafePointer<ControlElement> alive(&element);
    // Cleared first, so a destructor run from the calls below does not end the gesture a second
    // time.
    gestureAdapter = nullptr;
    if (auto* adapter = element.getValueAdapter())
        adapter->endChangeGesture();
    if (alive != nullptr && onMoveEnd)
        onMoveEnd(pointerInElement(), value);
    if (alive != nullptr)
        warpMouseStateCorrection();
}

void MoveControlBase::adjustReturnPosition(juce::Point<float>& screenPosition)
{
    if (!returnPositionHook)
        return;
    // The hook works in element pixels: the screen point is made local and truncated by toInt,
    // then mapped back.
    auto point = element.getLocalPoint(nullptr, screenPosition).toInt();
    if (returnPositionHook(point, value))
        screenPosition = element.localPointToGlobal(point).toFloat();
}

void MoveControlBase::warpMouseStateCorrection()
{
    // The SafePointer skips the recheck if the element is gone by then.
    juce::MessageManager::callAsync(
        [alive = juce::Component::SafePointer<ControlElement>(&element)]
        {
            if (alive != nullptr)
                if (auto* handler = alive->getMouseStateHandler())
                    handler->recheckMouseOver();
        });
}

juce::Point<int> MoveControlBase::pointerInElement() const
{
    return element.getLocalPoint(nullptr, getUnscaledMousePosition().roundToInt());
}
