#pragma once

#include "shell/Service.h"

class EventFactory;
class PluginStateBase;
class StateModelUpdateFactory;

// The message side as the document service sees it: the live document that is saved, and the update
// factory through which a loaded document replaces both trees.
class TransmitTarget : public Service
{
public:
    TOVREL_SERVICE_INTERFACE(TransmitTarget)

    TransmitTarget(StateModelUpdateFactory& factory, PluginStateBase& liveDocument, EventFactory* events)
        : updateFactory(&factory), document(&liveDocument), directEventFactory(events)
    {
    }

    StateModelUpdateFactory& getUpdateFactory() const { return *updateFactory; }
    PluginStateBase& getDocument() const { return *document; }
    EventFactory* getDirectEventFactory() const { return directEventFactory; }

private:
    StateModelUpdateFactory* updateFactory;
    PluginStateBase* document;
    EventFactory* directEventFactory;
};
