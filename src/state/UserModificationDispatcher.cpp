/*
 * Routes message-side changes. Each change first answers a pending echo. It is then applied
 * through the subtree's log when Data has one, otherwise directly on the model. It goes to the
 * audio-side peer when the user made it, and may then set the dirty flag. Touches are forwarded
 * and applied without logging or dirtying.
 */
#include "state/UserModificationDispatcher.h"

#include "state/StateModelUpdateFactory.h"
#include "state/UserModificationDispatcherData.h"

namespace
{
// The low 16 bits of an audio-side change echoed to the message side.
constexpr std::uint32_t echoedAudioChange = (StateUpdateContext::echo << 8) | StateUpdateContext::audioTree;
} // namespace

UserModificationDispatcher::UserModificationDispatcher(Disposer& treeDisposer, SimpleStateModel<bool>* flag,
                                                       StateModelUpdateFactory& messageFactory)
    : zoneContext(ZoneContext::userTree, treeDisposer), dirtyFlag(flag), origin(messageFactory)
{
}

void UserModificationDispatcher::attachRoot(StateModel&) {}

void UserModificationDispatcher::receive(StateUpdateContext const& context, StateModelModifier& modifier,
                                         StateModelModification::Ptr redo, StateModelModification::Ptr undo)
{
    // A change without a redo step has nothing to apply, send or log.
    if (redo == nullptr)
        return;
    auto& model = modifier.getModel();
    answerEcho(context, model);

    auto* data = dataOf(modifier);
    // performLogged gives false when there is no log or the target cannot be found. The change
    // then goes unlogged to the model's direct modifier.
    if (data == nullptr || !data->performLogged(context, redo, undo))
        redo->apply(model.getDirectModifier(), context);

    // Only changes with reason userTree go to the audio side. Changes with any other reason stay
    // local.
    if (context.getReason() == StateUpdateContext::userTree)
        post(context, redo);
    markDirty(modifier, context);
}

void UserModificationDispatcher::receiveSimple(StateUpdateContext const& context,
                                               StateModelModifier& modifier, StateValueVariant const& value)
{
    auto& model = modifier.getModel();
    answerEcho(context, model);
    if (peer != nullptr && context.getReason() == StateUpdateContext::userTree)
        peer->postSimpleModificationUpdate(context, value, model.getId(), origin);

    auto* data = dataOf(modifier);
    // The log records the value as redo and, as undo, a snapshot created before anything is
    // applied.
    auto const logged = data != nullptr && data->getLog() != nullptr &&
                        data->performLogged(context, modifier.createSimpleModification(value),
                                            modifier.createSnapshotModification());
    if (!logged)
        model.getDirectModifier().applySimpleValue(value, context);
    markDirty(modifier, context);
}

void UserModificationDispatcher::touch(StateUpdateContext const& context, StateModelModifier& modifier)
{
    // A touch is neither logged nor marks the document dirty.
    auto& model = modifier.getModel();
    if (peer != nullptr && context.getReason() == StateUpdateContext::userTree)
        peer->postInform(context, model.getId(), origin);
    model.getDirectModifier().touch(context);
}

void UserModificationDispatcher::markDirty(StateModelModifier& modifier, StateUpdateContext const& context)
{
    // Returns early once the flag is already set, so only a change that finds it clear writes and
    // posts it.
    if (dirtyFlag == nullptr || dirtyFlag->getValue() || !modifier.marksDirty() ||
        context.getReason() == StateUpdateContext::forced ||
        context.hasFlag(StateUpdateContext::keepsDirtyFlag))
        return;

    StateUpdateContext const flagContext{dirtyFlag->getDefaultContext().getReason()};
    dirtyFlag->getDirectModifier().setValue(true, flagContext);
    if (peer != nullptr)
        peer->postSimpleModificationUpdate(flagContext, StateValueVariant{std::int32_t{1}},
                                           dirtyFlag->getId(), origin);
}

UserModificationDispatcher::Data* UserModificationDispatcher::dataOf(StateModelModifier& modifier)
{
    return dynamic_cast<Data*>(modifier.getData());
}

void UserModificationDispatcher::answerEcho(StateUpdateContext const& context, StateModel const& model)
{
    // Matches only when bits 8–15 hold echo and bits 0–7 hold audioTree. Bits above 15 are
    // ignored.
    if (peer == nullptr || (context.getBits() & 0xffffu) != echoedAudioChange)
        return;
    // The answer carries inform in bits 8–15 and the model's default reason. It reaches the audio
    // side as a plain inform.
    StateUpdateContext answer{std::uint32_t{StateUpdateContext::inform} << 8};
    answer.setReason(model.getDefaultContext().getReason());
    peer->postInform(answer, model.getId(), origin);
}

void UserModificationDispatcher::post(StateUpdateContext const& context,
                                      StateModelModification::Ptr const& redo)
{
    if (peer != nullptr)
        peer->postModificationUpdate(context, redo, origin);
}
