#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

enum class ControlState : int;

// Decides which regions of a region click control's text count and what a click on one does.
class RegionClickHandler
{
public:
    virtual ~RegionClickHandler() = default;

    // The component whose mouse cursor the handler manages.
    virtual void setComponent(juce::Component* component) = 0;
    // The clickable region at a position in the control's coordinates, or none.
    virtual std::optional<int> getRegionAt(juce::Point<int> const& position) const = 0;
    virtual void regionClicked(int region, juce::ModifierKeys modifiers) = 0;
    // The control's active region and new state, after every control-state update.
    virtual void updateHover(std::optional<int> region, ControlState state) = 0;
};
