#pragma once

#include "state/StateModelModificationLogCarrier.h"
#include "state/StateModelTreeTargetProvider.h"
#include "state/TargetedModificationLog.h"
#include "state/UserModificationDispatcher.h"

#include <memory>

// What the message-side modifiers of one subtree share: the subtree's edit log, when it keeps one. The
// log's own changes (undo) go to the audio side and set the dirty flag; changes the dispatcher puts
// through the log itself are skipped, it handles those already. A forced notification of the subtree's
// root (a document load) clears the log.
class UserModificationDispatcher::Data final
    : public StateModelModifier::Data,
      public StateModelModificationLogCarrier,
      public AbstractBroadcaster<AbstractModificationLogListener<StateModelModifier, StateUpdateContext,
                                                                 StateModelModification>>::Listener,
      public StateModel::Listener
{
public:
    using Log = TargetedModificationLog<StateModelModifier, StateUpdateContext, StateModelModification>;

    explicit Data(UserModificationDispatcher& dispatcher);
    ~Data() override;

    // Gives the subtree of root an edit log of maxSteps steps.
    void keepLog(StateModel& root, StateModelTreeTargetProvider& targetProvider, int maxSteps);
    Log* getLog() override { return log.get(); }

    // Applies a change of the subtree as a step of its log; false when the log cannot reach the model.
    bool performLogged(StateUpdateContext const& context, StateModelModification::Ptr const& redo,
                       StateModelModification::Ptr const& undo);

    void logChanged(bool canRedo, bool canUndo) override;
    void modificationPerformed(StateUpdateContext const& context, StateModelModifier& target,
                               StateModelModification::Ptr const& modification, bool undo) override;
    void stateModelChanged(StateUpdateContext const& context, StateModel& model, void* detail) override;

private:
    UserModificationDispatcher& dispatcher;
    StateModelTreeTargetProvider* targets = nullptr;
    std::unique_ptr<Log> log;
    int skip = 0;
};
