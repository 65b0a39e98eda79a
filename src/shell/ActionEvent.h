/*
 * Action events carry only an id; one built from another event keeps just its id.
 */
#pragma once

#include "shell/Event.h"

// An event without payload.
class ActionEvent : public Event
{
public:
    explicit ActionEvent(EventId eventId = 0) noexcept : Event(action, eventId) {}
    explicit ActionEvent(const Event& source) noexcept : ActionEvent(source.getId()) {}
};
