#pragma once

#include "shell/IdentifierHash.h"
#include "ui/base/ElementId.h"
#include "ui/controls/ReactiveControl.h"

#include <memory>
#include <unordered_map>
#include <vector>

class ControlLayout;

// A reactive control drawn by child elements registered under ElementIds. It is the one object that takes
// the mouse and holds the value: its elements show its value, state and style variant, and its layout (or,
// without one, its full area) places them.
class CompositeControl : public ReactiveControl
{
public:
    // Takes the layout (may be null).
    CompositeControl(ServiceProvider& serviceProvider, ValueAdapterCarrier carrier, ControlLayout* layout);
    ~CompositeControl() override;

    void resized() override { layoutElements(); }
    // Lays the elements out even when the placement leaves the size as it was.
    void addTo(juce::Component& parent, Placement const& placement) override;
    // The layout's default size; without a layout the largest width and height of the children's.
    std::optional<juce::Point<int>> getDefaultSize() const override;
    void variantChanged() override { propagateVariant(); }
    void controlStateChanged() override;
    void valueChanged(ValueAdapter& value, StateUpdateContext context) override;

    virtual void propagateVariant();
    virtual void layoutElements();
    virtual void relayout() { layoutElements(); }
    virtual void elementAdded() {}

    // Registers the element under the id and takes it as a child; an id registered again leads to the new
    // element, the earlier one stays a child.
    void addElement(ElementId const& id, ControlElement* element);
    // The element registered under the id, or null.
    ControlElement* getElement(ElementId const& id) const;
    // Every added element, in the order of adding.
    std::vector<ControlElement*> const& getElements() const { return elements; }
    ControlLayout* getLayout() const { return layout.get(); }

    bool relayoutOnValueChange = false;
    bool relayoutOnStateChange = false;

private:
    std::unique_ptr<ControlLayout> layout;
    std::unordered_map<juce::Identifier, ControlElement*, IdentifierHash> elementsByName;
    std::vector<ControlElement*> elementsByIndex;
    std::vector<ControlElement*> elements;

    // Calls f on each element in order; stops when a call deleted the composite. False when it did.
    template <class F>
    bool forEachElement(F&& f);
};
