#pragma once

#include "shell/Service.h"
#include "state/ActiveZoneContext.h"
#include "state/StateModelModificationReceiver.h"

#include <optional>

class StateModel;
class StateModelUpdateFactory;

// Receives the changes of the audio-side tree: applies each to its model and sends the audio side's own
// changes (reason 2) and host-parameter changes (reason 4) to the message side. An audio-side change
// goes as an echo (sub-kind 4) that the message side answers; until the answer is back, older
// message-side changes of the same models are dropped, so they cannot undo the audio-side change.
// Used only by the thread that owns the audio-side tree.
class AudioModificationDispatcher : public StateModelModificationReceiver, public Service
{
public:
    TOVREL_SERVICE_INTERFACE(AudioModificationDispatcher)

    class Data;

    // origin: the audio side's update factory, passed with every post.
    AudioModificationDispatcher(Disposer& treeDisposer, StateModelUpdateFactory& origin);

    void receive(StateUpdateContext const& context, StateModelModifier& modifier,
                 StateModelModification::Ptr redo, StateModelModification::Ptr undo) override;
    void receiveSimple(StateUpdateContext const& context, StateModelModifier& modifier,
                       StateValueVariant const& value) override;
    void touch(StateUpdateContext const& context, StateModelModifier& modifier) override;
    ZoneContext& getZoneContext() override { return zoneContext; }

    // The message side's update factory; null applies changes locally only.
    void setPeer(StateModelUpdateFactory* messageFactory) { peer = messageFactory; }
    StateModelUpdateFactory* getPeer() const { return peer; }

private:
    static Data* dataOf(StateModelModifier& modifier);
    static bool isOverrun(StateUpdateContext const& context, StateModelModifier& modifier);
    // The context a change is posted with; null when it is not posted.
    std::optional<StateUpdateContext> outgoing(StateUpdateContext const& context,
                                               StateModelModifier& modifier);

    ActiveZoneContext zoneContext;
    StateModelUpdateFactory* peer = nullptr;
    StateModelUpdateFactory& origin;
};
