#pragma once

#include "shell/Event.h"

// An event carrying a text; copies share the text.
class StringEvent : public Event
{
public:
    explicit StringEvent(EventId eventId = 0, juce::String eventText = {}) noexcept
        : Event(string, eventId), text(std::move(eventText))
    {
    }

    explicit StringEvent(const Event& source) : StringEvent(source.getId(), source.stringValue()) {}

    juce::String stringValue() const override { return text; }

private:
    juce::String text;
};
