/*
 * Wires a move control's start callback and return hook to one shared, remembered handle position.
 * A drag that began on the handle then puts the pointer back offset by however far the handle
 * moved.
 */
#include "ui/controls/MousePositioning.h"

#include "ui/controls/CompositeControl.h"

#include <optional>

void MousePositioning::viaHandle(MoveControlBase* control, ElementId const& handle,
                                 juce::BorderSize<int> const& border,
                                 MoveControlBase::MoveCallback moveStarted)
{
    auto* composite = dynamic_cast<CompositeControl*>(control);
    auto* handleElement = composite != nullptr ? composite->getElement(handle) : nullptr;
    // A programming error: the control goes on, its pointer returning to where each drag began.
    jassert(handleElement != nullptr);

    // Shared by both lambdas; it is empty when the last press missed the handle.
    auto const startPosition = std::make_shared<std::optional<juce::Point<int>>>();
    control->onMoveStart =
        [startPosition, handleElement, border, moveStarted](juce::Point<int> press, float v)
    {
        if (handleElement != nullptr && border.subtractedFrom(handleElement->getBounds()).contains(press))
            *startPosition = handleElement->getPosition();
        else
            startPosition->reset();
        if (moveStarted)
            moveStarted(press, v);
    };
    control->returnPositionHook = [startPosition, handleElement](juce::Point<int>& point, float)
    {
        if (!startPosition->has_value())
            return false;
        // Example: the handle is at (10, 20) at the press and at (10, 50) after the drag, so the
        // point moves down 30 pixels.
        point += handleElement->getPosition() - **startPosition;
        return true;
    };
}
