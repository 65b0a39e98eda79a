#include "ui/controls/RegionClickControl.h"

RegionClickControl::RegionClickControl(ServiceProvider& services, ValueAdapterCarrier carrier)
    : ClickControl(services, std::move(carrier))
{
}

// The handler goes before the click control's parts and the text it looks at.
RegionClickControl::~RegionClickControl()
{
    regionHandler.reset();
}

void RegionClickControl::setRegionHandler(std::unique_ptr<RegionClickHandler> handler)
{
    regionHandler = std::move(handler);
    if (regionHandler == nullptr)
        return;
    regionHandler->setComponent(this);
    regionHandler->updateHover(activeRegion, getControlState());
}

// No moves arrive while a button is held, so the region under the pointer stays as it was during a drag.
void RegionClickControl::mouseMove(juce::MouseEvent const& event)
{
    if (regionHandler == nullptr)
        return;
    regionUnderMouse = regionHandler->getRegionAt(event.getPosition());
    updateControlState();
}

void RegionClickControl::setControlState(ControlState newState, ControlState oldState)
{
    if (newState == ControlState::NORMAL || newState == ControlState::ON)
        regionUnderMouse.reset();
    const bool regionChanged = activeRegion != regionUnderMouse;
    activeRegion = regionUnderMouse;
    // The state's callbacks may delete the control.
    const juce::Component::SafePointer<RegionClickControl> self(this);
    if (newState != oldState)
        ClickControl::setControlState(newState, oldState);
    else if (regionChanged)
        controlStateChanged();
    if (self != nullptr && regionHandler != nullptr)
        regionHandler->updateHover(activeRegion, newState);
}

void RegionClickControl::clicked(juce::ModifierKeys modifiers)
{
    if (activeRegion.has_value() && regionHandler != nullptr)
        regionHandler->regionClicked(*activeRegion, modifiers);
}
