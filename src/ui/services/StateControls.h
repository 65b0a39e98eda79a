#pragma once

#include "shell/Service.h"
#include "shell/ServiceProviderCarrier.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdint>
#include <map>
#include <vector>

// Components kept by a 64-bit key; a component being deleted leaves every list, and a list that this
// leaves empty leaves the map.
class StateControls : public ServiceProviderCarrier, public juce::ComponentListener, public Service
{
public:
    TOVREL_SERVICE_INTERFACE(StateControls)

    using Key = std::uint64_t;

    explicit StateControls(ServiceProvider* services) : ServiceProviderCarrier(services) {}
    ~StateControls() override;

    void add(Key key, juce::Component* component);
    std::vector<juce::Component*> const* find(Key key) const;

    void componentBeingDeleted(juce::Component& component) override;

private:
    std::map<Key, std::vector<juce::Component*>> controls;
};
