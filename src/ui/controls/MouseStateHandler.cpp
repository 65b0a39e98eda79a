/*
 * Keeps two flags, over and down, from JUCE mouse callbacks and folds them with the component's
 * enabled, visible and modal state into one MouseState. The control is told only when that state
 * changes. Whether the pointer is over the component is asked of one pointer test shared by every
 * handler, which can replace the default.
 */
#include "ui/controls/MouseStateHandler.h"

#include "ui/controls/ControlElement.h"

namespace
{
MouseStateHandler::PointerTest& pointerTest()
{
    // Function-local static: one test for all handlers, set to the default on first use.
    static MouseStateHandler::PointerTest test = &MouseStateHandler::defaultPointerTest;
    return test;
}
} // namespace

MouseStateHandler::MouseStateHandler(ControlElement& controlElement)
    : control(controlElement), component(&controlElement)
{
}

void MouseStateHandler::setPointerTest(PointerTest test)
{
    pointerTest() = test != nullptr ? std::move(test) : PointerTest(&defaultPointerTest);
}

bool MouseStateHandler::defaultPointerTest(juce::Component& c, juce::Point<float> position, bool isMouse)
{
    if (isMouse)
        return c.isMouseOver(false);
    // For touch or pen, a hit must lie inside the bounds and pass the component's own hit test,
    // with children not counted.
    auto const inside = position.x >= 0.0f && position.y >= 0.0f &&
                        position.x < static_cast<float>(c.getWidth()) &&
                        position.y < static_cast<float>(c.getHeight());
    return inside && c.reallyContains(position, false);
}

void MouseStateHandler::mouseEnter(juce::MouseEvent const&)
{
    over = true;
    updateState();
}

void MouseStateHandler::mouseExit(juce::MouseEvent const&)
{
    over = false;
    updateState();
}

void MouseStateHandler::mouseDown(juce::MouseEvent const&)
{
    down = true;
    updateState();
}

void MouseStateHandler::mouseDrag(juce::MouseEvent const& event)
{
    // With overWhileDragging, the state stays down even outside the component.
    over = overWhileDragging || isPointerOver(event);
    down = true;
    updateState();
}

void MouseStateHandler::mouseUp(juce::MouseEvent const& event)
{
    // Over follows the release point, so a release outside shows normal.
    over = isPointerOver(event);
    down = false;
    updateState();
}

void MouseStateHandler::recheckMouseOver()
{
    if (component == nullptr)
        return;
    auto const source = juce::Desktop::getInstance().getMainMouseSource();
    auto const position = component->getLocalPoint(nullptr, source.getScreenPosition());
    over = pointerTest()(*component, position, source.isMouse());
    updateState();
}

bool MouseStateHandler::isPointerOver(juce::MouseEvent const& event) const
{
    if (component == nullptr)
        return false;
    auto const position = event.getEventRelativeTo(component.getComponent()).position;
    return pointerTest()(*component, position, event.source.isMouse());
}

void MouseStateHandler::updateState()
{
    // The SafePointer is null once the component is deleted; then nothing changes.
    if (component == nullptr)
        return;
    auto const newState = computeState();
    if (newState == state)
        return;
    state = newState;
    control.mouseStateChanged();
}

MouseState MouseStateHandler::computeState() const
{
    // A disabled, hidden or blocked control shows normal even while its button is held.
    if (!trackWhileDisabled && !component->isEnabled())
        return MouseState::normal;
    if (!component->isVisible() || component->isCurrentlyBlockedByAnotherModalComponent())
        return MouseState::normal;
    if (!over)
        return MouseState::normal;
    return down ? MouseState::down : MouseState::over;
}
