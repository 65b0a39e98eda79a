#pragma once

#include "ui/elements/TipClientHolder.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class ServiceProvider;

// The tip-carrying part of a component that is not a reactive control; mixed into a juce::Component.
class Control : public TipClientHolder
{
public:
    explicit Control(ServiceProvider const& services) : serviceProvider(services) {}
    ~Control() override;

    TipClient* getTipClient() const override { return tipClient.get(); }
    // An empty first text makes no client; a later empty text keeps the client, which then posts nothing.
    virtual void setTip(juce::String const& text);

private:
    ServiceProvider const& serviceProvider;
    juce::Component* component = nullptr;
    std::unique_ptr<TipClient> tipClient;
};
