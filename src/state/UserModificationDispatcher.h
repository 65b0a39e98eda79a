#pragma once

#include "state/ActiveZoneContext.h"
#include "state/SimpleStateModel.h"
#include "state/StateModelModificationReceiver.h"

class StateModelUpdateFactory;

// Receives the changes of the message-side tree: applies each to its model (as a step of the subtree's
// edit log when it keeps one), sends the user's own changes (reason 3) to the audio side, answers each
// echo of an audio-side change, and sets the document's dirty flag. Used only on the message thread.
class UserModificationDispatcher : public StateModelModificationReceiver
{
public:
    class Data;

    // dirtyFlag: the document's dirty flag in the message-side tree, may be null; origin: the message
    // side's update factory, passed with every post.
    UserModificationDispatcher(Disposer& treeDisposer, SimpleStateModel<bool>* dirtyFlag,
                               StateModelUpdateFactory& origin);

    void receive(StateUpdateContext const& context, StateModelModifier& modifier,
                 StateModelModification::Ptr redo, StateModelModification::Ptr undo) override;
    void receiveSimple(StateUpdateContext const& context, StateModelModifier& modifier,
                       StateValueVariant const& value) override;
    void touch(StateUpdateContext const& context, StateModelModifier& modifier) override;
    ZoneContext& getZoneContext() override { return zoneContext; }

    // Sets the dirty flag (here and on the audio side) unless the change may not mark it: a forced
    // change, one that keeps the dirty flag, or one through a modifier that does not mark.
    void markDirty(StateModelModifier& modifier, StateUpdateContext const& context);

    // Called once the environment is installed on the message-side document; the framework's own
    // dispatcher needs nothing of it.
    virtual void attachRoot(StateModel& document);

    // The audio side's update factory; null applies changes locally only.
    void setPeer(StateModelUpdateFactory* audioFactory) { peer = audioFactory; }
    StateModelUpdateFactory* getPeer() const { return peer; }
    StateModelUpdateFactory& getOrigin() const { return origin; }

private:
    static Data* dataOf(StateModelModifier& modifier);
    void answerEcho(StateUpdateContext const& context, StateModel const& model);
    void post(StateUpdateContext const& context, StateModelModification::Ptr const& redo);

    ActiveZoneContext zoneContext;
    SimpleStateModel<bool>* dirtyFlag;
    StateModelUpdateFactory* peer = nullptr;
    StateModelUpdateFactory& origin;
};
