/*
 * Holds a composite control's elements three ways: a list in adding order, a vector by index and a
 * hash map by name. All three hold plain pointers to children it adds. Changes to value, state and
 * variant are passed to each element through forEachElement, which stops when a callback destroys
 * the control. The layout, when one is given, is owned and runs after the elements.
 */
#include "ui/controls/CompositeControl.h"

#include "ui/base/ControlLayout.h"

CompositeControl::CompositeControl(ServiceProvider& serviceProvider, ValueAdapterCarrier carrier,
                                   ControlLayout* controlLayout)
    : ReactiveControl(serviceProvider, std::move(carrier)), layout(controlLayout)
{
    elementsByName.max_load_factor(1.0f);
    // The layout reaches the control through this back pointer; a null layout means the elements
    // fill the control.
    if (layout != nullptr)
        layout->control = this;
}

CompositeControl::~CompositeControl()
{
    elements.clear();
    elementsByIndex.clear();
    elementsByName.clear();
    // The layout is owned and released here, after the lookups are emptied.
    layout.reset();
}

template <class F>
bool CompositeControl::forEachElement(F&& f)
{
    SafePointer<CompositeControl> alive(this);
    // By index: a callback may add elements.
    for (size_t i = 0; i < elements.size(); ++i)
    {
        f(*elements[i]);
        // A destroyed control stops the loop at once and reports false, so callers touch no member
        // after it.
        if (alive == nullptr)
            return false;
    }
    return true;
}

void CompositeControl::addElement(ElementId const& id, ControlElement* element)
{
    jassert(element != nullptr);
    // A second element with the same name replaces the first in the map, while the list keeps
    // both.
    if (id.isNamed())
        elementsByName[id.name] = element;
    else
    {
        auto const index = static_cast<size_t>(id.index);
        // Index 3 on an empty vector grows it to 4, with nulls at 0 to 2.
        if (elementsByIndex.size() <= index)
            elementsByIndex.resize(index + 1, nullptr);
        elementsByIndex[index] = element;
    }
    elements.push_back(element);
    // The element is added on top of the existing children without being made visible.
    addChildComponent(element, -1);
    element->setParentControl(this);
    elementAdded();
}

ControlElement* CompositeControl::getElement(ElementId const& id) const
{
    if (id.isNamed())
    {
        auto const found = elementsByName.find(id.name);
        return found != elementsByName.end() ? found->second : nullptr;
    }
    auto const index = static_cast<size_t>(id.index);
    // An index past the end, or a gap, gives null.
    return index < elementsByIndex.size() ? elementsByIndex[index] : nullptr;
}

void CompositeControl::addTo(juce::Component& parent, Placement const& placement)
{
    auto const sizeBefore = std::make_pair(getWidth(), getHeight());
    ReactiveControl::addTo(parent, placement);
    // The layout runs here only when placing kept the size; a placement that changed the size does
    // not lay out in this call.
    if (std::make_pair(getWidth(), getHeight()) == sizeBefore)
        layoutElements();
}

std::optional<juce::Point<int>> CompositeControl::getDefaultSize() const
{
    if (layout != nullptr)
        return layout->getDefaultSize();
    return ControlLayout::largestDefaultSize(*this);
}

void CompositeControl::layoutElements()
{
    if (layout != nullptr)
        layout->layout();
    else
        ControlLayout::fillWithElements(*this);
}

// Elements first, in order, then the composite itself and its callback, then the layout.
void CompositeControl::valueChanged(ValueAdapter& value, StateUpdateContext context)
{
    // Returns early when an element's handler destroyed the control.
    if (!forEachElement([&](ControlElement& element) { element.valueChanged(value, context); }))
        return;
    SafePointer<CompositeControl> alive(this);
    ReactiveControl::valueChanged(value, context);
    if (alive != nullptr && relayoutOnValueChange)
        layoutElements();
}

// The composite and its callback first, then the elements in order, then the layout.
void CompositeControl::controlStateChanged()
{
    SafePointer<CompositeControl> alive(this);
    ReactiveControl::controlStateChanged();
    if (alive == nullptr)
        return;
    if (!forEachElement([](ControlElement& element) { element.controlStateChanged(); }))
        return;
    // The elements are laid out again only when the state changes and relayoutOnStateChange is
    // set.
    if (relayoutOnStateChange)
        layoutElements();
}

// Each element takes the composite's variant modulo its own count.
void CompositeControl::propagateVariant()
{
    auto const variant = getVariantIndex();
    forEachElement(
        [variant](ControlElement& element)
        {
            auto const count = std::max(1, static_cast<int>(element.getVariants().size()));
            // Variant 5 on an element with 2 variants gives 1; an element with no variants counts
            // as 1 and gets 0.
            element.setVariant(variant % count);
        });
}
