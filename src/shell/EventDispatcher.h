#pragma once

#include "shell/AbstractEventDispatcher.h"
#include "shell/RemovalSafeList.h"

#include <juce_core/juce_core.h>

#include <map>
#include <memory>

// Delivers each event to the responders of its id, in subscription order. A delivery survives responders
// subscribing or unsubscribing from inside `handleEvent`. Not synchronised: one thread at a time.
class EventDispatcher : public AbstractEventDispatcher
{
public:
    EventDispatcher() = default;
    ~EventDispatcher() override;

    void addResponder(EventResponder& responder, EventId id) override;
    void removeResponder(EventResponder& responder) override;

    void dispatch(const Event& event);
    int countResponders(EventId id) const;

private:
    using Entries = std::map<EventId, std::unique_ptr<RemovalSafeList<EventResponder>>>;

    Entries entries;

    // Drops an id's list with its last responder, which stops a delivery still walking it.
    Entries::iterator eraseResponderEntry(Entries::iterator entry);

    JUCE_DECLARE_NON_COPYABLE(EventDispatcher)
};
