/*
 * Test responder that subscribes to the given event ids when built and appends one entry per
 * handled event to a shared log, then runs an optional action. Several responders can share one
 * log, so tests can check the order in which events were seen.
 */
#pragma once

#include "shell/EventDispatcher.h"
#include "shell/EventResponder.h"

#include <functional>
#include <initializer_list>

// Subscribes to ids and logs each event it gets as "name:id" plus ":text" when the event carries one.
class RecordingResponder : public EventResponder
{
public:
    RecordingResponder(AbstractEventDispatcher& eventDispatcher, juce::StringArray& eventLog,
                       juce::String responderName, std::initializer_list<EventId> ids,
                       std::function<void(const Event&)> onEvent = {})
        : EventResponder(eventDispatcher), log(eventLog), name(std::move(responderName)),
          action(std::move(onEvent))
    {
        for (auto id : ids)
            subscribe(id);
    }

    void handleEvent(const Event& event) override
    {
        auto entry = name + ":" + juce::String(event.getId());
        // Events without text log only the name and the id.
        if (event.stringValue().isNotEmpty())
            entry << ":" << event.stringValue();
        log.add(entry);
        // The action runs after logging, so anything it logs lands after this entry.
        if (action)
            action(event);
    }

private:
    juce::StringArray& log;
    juce::String name;
    std::function<void(const Event&)> action;
};
