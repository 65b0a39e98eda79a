/*
 * Gives each message-side model a modification modifier wired to the dispatcher. A model starting
 * a subtree gets fresh shared Data, with a log when steps are wanted. Other models reuse their
 * parent's Data, and every modifier learns whether it keeps undo and marks dirty.
 */
#include "state/UserModificationDispatcherEnvironment.h"

#include "state/AbstractMember.h"
#include "state/ModificationModifierSetup.h"
#include "state/NoDirtyFlag.h"
#include "state/StateModelTreeLoggingRootBase.h"
#include "state/TransientFlag.h"
#include "state/UserModificationDispatcherData.h"

#include <limits>

UserModificationDispatcherEnvironment::UserModificationDispatcherEnvironment(
    std::shared_ptr<UserModificationDispatcher> dispatcher, StateModelTreeTargetProvider& treeTargets,
    std::set<std::uint32_t> subtreeRootIds)
    : StateModelModifierEnvironment(ZoneContext::userTree, std::move(subtreeRootIds)),
      receiver(std::move(dispatcher)), targetProvider(treeTargets)
{
}

std::unique_ptr<StateModelModifier>
UserModificationDispatcherEnvironment::createModifier(StateModel& model, juce::String const&,
                                                      Context const& context)
{
    auto const* loggingRoot = dynamic_cast<StateModelTreeLoggingRootBase const*>(&model);
    // A model starts a subtree when its id is listed among the roots, or when it declares itself a
    // logging root for this environment's hint.
    auto const startsSubtree =
        isListedRoot(model) || (loggingRoot != nullptr && loggingRoot->isLoggingRoot(getHint()));

    std::shared_ptr<StateModelModifier::Data> data;
    if (startsSubtree)
        data = createData(model);
    else if (auto* parent = context.getParent())
        data = parent->getModifier().getSharedData();

    auto* carrier = dynamic_cast<StateModelModificationLogCarrier*>(data.get());
    auto const keepUndo = carrier != nullptr && carrier->getLog() != nullptr;
    return model.createModificationModifier({receiver, std::move(data), keepUndo, marksDirty(context)});
}

std::shared_ptr<StateModelModifier::Data>
UserModificationDispatcherEnvironment::createData(StateModel& model) const
{
    auto const* loggingRoot = dynamic_cast<StateModelTreeLoggingRootBase const*>(&model);
    // Listed roots get an unbounded log and logging roots get the count they ask for. For example,
    // a logging root returning 0 gets Data without any log.
    auto const maxSteps = isListedRoot(model)      ? std::numeric_limits<int>::max()
                          : loggingRoot != nullptr ? loggingRoot->getMaxLogSteps(getHint())
                                                   : 0;
    auto data = std::make_shared<UserModificationDispatcher::Data>(*receiver);
    if (maxSteps >= 1)
        data->keepLog(model, targetProvider, maxSteps);
    return data;
}

bool UserModificationDispatcherEnvironment::marksDirty(Context const& context)
{
    auto* parent = context.getParent();
    auto const* member = context.getMemberDescriptor();
    // A model without a parent, or one not reached through a member, marks dirty.
    if (parent == nullptr || member == nullptr)
        return true;
    // Dirtying is inherited, so one non-marking ancestor turns it off for the whole branch below.
    return parent->getModifier().marksDirty() && !member->hasFlag(TransientFlag::get()) &&
           !member->hasFlag(NoDirtyFlag::get());
}
