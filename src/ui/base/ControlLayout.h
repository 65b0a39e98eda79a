#pragma once

#include "ui/base/ElementId.h"

#include <juce_graphics/juce_graphics.h>

#include <optional>

class CompositeControl;

// Places the child elements of the composite control that owns it, addressing them by ElementId.
class ControlLayout
{
public:
    virtual ~ControlLayout() = default;

    // The preferred size of the owning control.
    virtual std::optional<juce::Point<int>> getDefaultSize() const = 0;
    // Operations on one element; nothing happens, or nothing is given, when no element has the id.
    virtual void setElementBounds(ElementId const& id, juce::Rectangle<int> const& bounds);
    virtual std::optional<juce::Rectangle<int>> getBounds(ElementId const& id) const;
    virtual std::optional<juce::Point<int>> getElementDefaultSize(ElementId const& id) const;
    virtual juce::Point<int> getElementDefaultSize(ElementId const& id,
                                                   juce::Point<int> const& fallback) const;
    // The owning control's area in its own space; empty while no control owns the layout.
    virtual juce::Rectangle<int> getLocalBounds() const;
    virtual void layout() = 0;

    // Every element that the control owns and that is still its child fills the control.
    static void fillWithElements(CompositeControl& control);
    // The largest width and height of the default sizes of those elements, when any has one.
    static std::optional<juce::Point<int>> largestDefaultSize(CompositeControl const& control);

    // Set by the composite control that takes the layout.
    CompositeControl* control = nullptr;
};
