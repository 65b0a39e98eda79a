/*
 * Gives every event dispatch task one shared pipe key, and delivers its event through the
 * dispatcher it targets.
 */
#include "shell/EventDispatchBase.h"

#include "shell/EventDispatcher.h"

TaskKey EventDispatchBase::taskKey()
{
    static const juce::Identifier name("EventDispatchBase");
    return reinterpret_cast<TaskKey>(name.getCharPointer().getAddress());
}

void EventDispatchBase::deliver(EventDispatcher& dispatcher)
{
    dispatcher.dispatch(event());
}
