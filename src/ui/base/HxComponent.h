#pragma once

#include "shell/ServiceProviderCarrier.h"

#include <juce_gui_basics/juce_gui_basics.h>

class Placement;
class ServiceProvider;

// A component that reaches the instance's registry and owns its children: whatever is its child when it
// is destroyed is deleted with it, the last child first.
class HxComponent : public juce::Component, public ServiceProviderCarrier
{
public:
    explicit HxComponent(ServiceProvider& serviceProvider);
    ~HxComponent() override;

    // Places the component with the placement and adds it, visible, on top of the parent's children.
    virtual void addTo(juce::Component& parent, Placement const& placement);

    ServiceProvider& getServices() const { return *getServiceProvider(); }

private:
    JUCE_DECLARE_NON_COPYABLE(HxComponent)
};
