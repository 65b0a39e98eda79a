/*
 * An integer event stores two 32-bit values and a flag, and reads them back through the overridden
 * Event accessors.
 */
#pragma once

#include "shell/Event.h"

// An event carrying two integers and a flag.
class IntEvent : public Event
{
public:
    explicit IntEvent(EventId eventId = 0, int32_t first = 0, int32_t second = 0, bool flag = false) noexcept
        : Event(integer, eventId), firstValue(first), secondValue(second), flagValue(flag)
    {
    }

    // Copies any event's payload through the virtual accessors; a kind that does not override them
    // yields the base defaults 0, 0 and false.
    explicit IntEvent(const Event& source) noexcept
        : IntEvent(source.getId(), source.intValue(), source.secondIntValue(), source.boolValue())
    {
    }

    int32_t intValue() const override { return firstValue; }
    int32_t secondIntValue() const override { return secondValue; }
    bool boolValue() const override { return flagValue; }

private:
    int32_t firstValue;
    int32_t secondValue;
    bool flagValue;
};
