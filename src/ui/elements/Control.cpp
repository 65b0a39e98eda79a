/*
 * Creates the tip client lazily on the first non-empty tip, finding the component by casting this
 * object. Every later text, empty ones included, is forwarded to that client.
 */
#include "ui/elements/Control.h"

#include "ui/elements/TipClient.h"

Control::~Control() = default;

void Control::setTip(juce::String const& text)
{
    if (tipClient == nullptr)
    {
        if (text.isEmpty())
            return;
        if (component == nullptr)
            component = dynamic_cast<juce::Component*>(this);
        jassert(component != nullptr); // a Control is always part of a component
        if (component == nullptr)
            return;
        tipClient = std::make_unique<TipClient>(serviceProvider, *component);
    }
    tipClient->setTip(text);
}
