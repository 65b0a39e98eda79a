/*
 * A base for components that carry the service provider and delete their children when they are
 * destroyed.
 */
#include "ui/base/HxComponent.h"

#include "ui/base/Placement.h"

#include <memory>

HxComponent::HxComponent(ServiceProvider& serviceProvider) : ServiceProviderCarrier(&serviceProvider) {}

HxComponent::~HxComponent()
{
    while (auto const count = getNumChildComponents())
    {
        // Every child must be heap-allocated and owned by nothing else; each one is detached first
        // and deleted when the pointer leaves scope.
        std::unique_ptr<juce::Component> child{getChildComponent(count - 1)};
        removeChildComponent(child.get());
    }
}

void HxComponent::addTo(juce::Component& parent, Placement const& placement)
{
    // The placement works on the size the component has before it joins the parent.
    placement.place(*this);
    parent.addAndMakeVisible(this);
}
