#pragma once

namespace juce
{
class Component;
}

// Hears of popup-menu windows coming, changing visibility and going.
class MenuWindowListener
{
public:
    virtual ~MenuWindowListener() = default;
    virtual void menuWindowChanged(juce::Component& window, bool added, bool removed, bool visible) = 0;
};
