#pragma once

#include "ui/controls/ClickControl.h"
#include "ui/controls/RegionClickControlBase.h"
#include "ui/controls/RegionClickHandler.h"

#include <memory>

// A click control over a text whose regions come alive: the region under the pointer becomes the active
// region (drawn hovered by the text, a cursor set by the handler) and a click hands it to the handler.
class RegionClickControl : public ClickControl, public RegionClickControlBase
{
public:
    RegionClickControl(ServiceProvider& services, ValueAdapterCarrier carrier);
    ~RegionClickControl() override;

    // Replaces the handler and lets it set the cursor for the current state at once.
    void setRegionHandler(std::unique_ptr<RegionClickHandler> handler);
    std::optional<int> getActiveRegion() const override { return activeRegion; }

    void mouseMove(juce::MouseEvent const& event) override;
    void setControlState(ControlState newState, ControlState oldState) override;
    void clicked(juce::ModifierKeys modifiers) override;

private:
    std::optional<int> regionUnderMouse;
    std::optional<int> activeRegion;
    std::unique_ptr<RegionClickHandler> regionHandler;
};
