#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class EventFactory;
class ServiceProvider;

// Posts a component's tip as a text event (id 1) through the UI domain's "EventFactory" when the pointer
// enters the component or one of its children, and an empty text when it leaves; the tip strip shows the
// newest. An inner component with a tip client of its own speaks instead.
class TipClient : public juce::MouseListener
{
public:
    static constexpr int tipEventId = 1;

    TipClient(ServiceProvider const& services, juce::Component& component);
    ~TipClient() override;

    void mouseEnter(juce::MouseEvent const& event) override;
    void mouseExit(juce::MouseEvent const& event) override;

    void setTip(juce::String const& text) { tip = text; }
    juce::String const& getTip() const { return tip; }
    EventFactory& getEventFactory() const { return eventFactory; }

private:
    ServiceProvider const& serviceProvider;
    EventFactory& eventFactory;
    juce::Component::SafePointer<juce::Component> component;
    juce::String tip;

    bool speaksFor(juce::MouseEvent const& event) const;
    void post(juce::String const& text) const;
};
