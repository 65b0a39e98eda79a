/*
 * Implements the per-subtree log holder. keepLog wires the root and log listeners. performLogged
 * runs a change through the log and counts it in skip. The listener callbacks pass on only the
 * log's own steps, such as undos.
 */
#include "state/UserModificationDispatcherData.h"

#include "state/StateModelUpdateFactory.h"

UserModificationDispatcher::Data::Data(UserModificationDispatcher& owner) : dispatcher(owner) {}

// The log goes first: it still tells this listener that it is leaving.
UserModificationDispatcher::Data::~Data()
{
    log.reset();
}

void UserModificationDispatcher::Data::keepLog(StateModel& root, StateModelTreeTargetProvider& targetProvider,
                                               int maxSteps)
{
    // Set before the log exists, because performLogged dereferences targets whenever log is
    // non-null.
    targets = &targetProvider;
    root.addListener(this);
    log = std::make_unique<Log>(targetProvider, maxSteps);
    log->addListener(this);
}

bool UserModificationDispatcher::Data::performLogged(StateUpdateContext const& context,
                                                     StateModelModification::Ptr const& redo,
                                                     StateModelModification::Ptr const& undo)
{
    if (log == nullptr || redo == nullptr)
        return false;
    auto* target = targets->getTarget(*redo);
    if (target == nullptr)
        return false;

    // Raised before perform, so the report the log makes for this step is swallowed; receive and
    // receiveSimple post and dirty it themselves.
    ++skip;
    log->perform(context, *target, redo, undo);
    return true;
}

void UserModificationDispatcher::Data::logChanged(bool, bool) {}

void UserModificationDispatcher::Data::modificationPerformed(StateUpdateContext const& context,
                                                             StateModelModifier& target,
                                                             StateModelModification::Ptr const& modification,
                                                             bool)
{
    if (skip > 0)
    {
        --skip;
        return;
    }
    // Like direct changes, only user-reason steps go to the audio side.
    if (context.getReason() == StateUpdateContext::userTree)
        dispatcher.post(context, modification);
    dispatcher.markDirty(target, context);
}

void UserModificationDispatcher::Data::stateModelChanged(StateUpdateContext const& context, StateModel&,
                                                         void*)
{
    // Only the forced reason clears the history; other notifications of the root leave the log
    // intact.
    if (context.getReason() == StateUpdateContext::forced && log != nullptr)
        log->clear();
}
