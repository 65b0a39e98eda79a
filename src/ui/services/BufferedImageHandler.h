#pragma once

#include "shell/Service.h"
#include "ui/services/AutoCleanComponentSet.h"

// The switch that caches the editor's registered components to images; registered components follow it.
class BufferedImageHandler : public Service
{
public:
    TOVREL_SERVICE_INTERFACE(BufferedImageHandler)

    // Registers the component and caches it to an image while buffering is on.
    void add(juce::Component* component);
    void setBuffered(bool shouldBuffer);

    bool isBuffered() const { return buffered; }
    bool isRegistered(juce::Component* component) const { return components.contains(component); }

private:
    bool buffered = false;
    AutoCleanComponentSet<juce::Component> components;
};
