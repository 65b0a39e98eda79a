/*
 * Turns presses and releases into clicks. Each step is guarded with a SafePointer, because a
 * handler may delete the control.
 */
#include "ui/controls/ClickControl.h"

#include "ui/base/ThreeKeyGesture.h"

ClickControl::ClickControl(ServiceProvider& serviceProvider, ValueAdapterCarrier carrier,
                           ControlLayout* controlLayout)
    : CompositeControl(serviceProvider, std::move(carrier), controlLayout)
{
}

void ClickControl::mouseDown(juce::MouseEvent const& event)
{
    // The base handler may delete the control; the pointer then reads null and no click follows.
    SafePointer<ClickControl> alive(this);
    CompositeControl::mouseDown(event);
    if (alive != nullptr && clickOnPress && !ThreeKeyGesture::isHeld(event.mods))
        click(event.mods);
}

// The handler sees the release first, so the mouse state tells whether the pointer is still over.
void ClickControl::mouseUp(juce::MouseEvent const& event)
{
    SafePointer<ClickControl> alive(this);
    CompositeControl::mouseUp(event);
    if (alive != nullptr && !clickOnPress && !ThreeKeyGesture::isHeld(event.mods) &&
        getMouseState() == MouseState::over)
        click(event.mods);
}

void ClickControl::click(juce::ModifierKeys modifiers)
{
    // isEnabled is also false when any parent is disabled, so such a control never clicks.
    if (!isEnabled())
        return;
    SafePointer<ClickControl> alive(this);
    clicked(modifiers);
    // onClick runs only if clicked() left the control alive.
    if (alive != nullptr && onClick)
        onClick(modifiers);
}
