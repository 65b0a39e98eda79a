#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

using EventId = int32_t;

// A loose notification: a kind, an id that responders subscribe to, and a payload read through the accessors.
class Event
{
public:
    enum Kind : uint32_t
    {
        action = 1,
        integer = 2,
        string = 3
    };

    virtual ~Event() = default;

    Kind getKind() const noexcept { return kind; }
    EventId getId() const noexcept { return id; }

    virtual int32_t intValue() const { return 0; }
    virtual bool boolValue() const { return false; }
    virtual int32_t secondIntValue() const { return 0; }
    virtual juce::String stringValue() const { return {}; }

protected:
    Event(Kind eventKind, EventId eventId) noexcept : kind(eventKind), id(eventId) {}
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

private:
    Kind kind;
    EventId id;
};
