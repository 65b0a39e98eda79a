/*
 * Sends every audio-side change through one gate. isOverrun drops user-tree changes that overlap a
 * model still awaiting an echo answer. outgoing decides whether a change is posted to the peer and
 * with what context. The change is then applied through the model's direct modifier. Posting comes
 * before applying, and outgoing counts the echo, so each posted audio-tree change of a model with
 * subtree data raises that data's pending count until touch sees a user-tree inform that answers
 * it.
 */
#include "state/AudioModificationDispatcher.h"

#include "state/AudioModificationDispatcherData.h"
#include "state/StateModelUpdateFactory.h"

AudioModificationDispatcher::AudioModificationDispatcher(Disposer& treeDisposer,
                                                         StateModelUpdateFactory& audioFactory)
    : zoneContext(ZoneContext::audioTree, treeDisposer), origin(audioFactory)
{
}

void AudioModificationDispatcher::receive(StateUpdateContext const& context, StateModelModifier& modifier,
                                          StateModelModification::Ptr redo, StateModelModification::Ptr)
{
    // A null redo carries nothing to post or apply, so it is dropped before any echo is counted.
    if (redo == nullptr || isOverrun(context, modifier))
        return;
    if (auto const sent = outgoing(context, modifier))
        peer->postModificationUpdate(*sent, redo, origin);
    redo->apply(modifier.getModel().getDirectModifier(), context);
}

void AudioModificationDispatcher::receiveSimple(StateUpdateContext const& context,
                                                StateModelModifier& modifier, StateValueVariant const& value)
{
    if (isOverrun(context, modifier))
        return;
    auto& model = modifier.getModel();
    if (auto const sent = outgoing(context, modifier))
        peer->postSimpleModificationUpdate(*sent, value, model.getId(), origin);
    model.getDirectModifier().applySimpleValue(value, context);
}

void AudioModificationDispatcher::touch(StateUpdateContext const& context, StateModelModifier& modifier)
{
    auto& model = modifier.getModel();
    auto const reason = context.getReason();
    // Only informs from the audio tree or from host parameters are forwarded, so a user-tree
    // inform is never sent back to the side it came from.
    if (peer != nullptr &&
        (reason == StateUpdateContext::audioTree || reason == StateUpdateContext::hostParameter))
        peer->postInform(context, model.getId(), origin);

    auto* data = dataOf(modifier);
    // A user-tree inform is the message side's answer to an echo, and it lowers that model's
    // pending count.
    if (data != nullptr && context.getSubKind() == StateUpdateContext::inform &&
        reason == StateUpdateContext::userTree)
        data->echoAnswered(model);

    model.getDirectModifier().touch(context);
}

AudioModificationDispatcher::Data* AudioModificationDispatcher::dataOf(StateModelModifier& modifier)
{
    return dynamic_cast<Data*>(modifier.getData());
}

bool AudioModificationDispatcher::isOverrun(StateUpdateContext const& context, StateModelModifier& modifier)
{
    auto const* data = dataOf(modifier);
    return data != nullptr && context.getReason() == StateUpdateContext::userTree &&
           data->isAwaitingAnswer(modifier.getModel());
}

std::optional<StateUpdateContext> AudioModificationDispatcher::outgoing(StateUpdateContext const& context,
                                                                        StateModelModifier& modifier)
{
    if (peer == nullptr)
        return std::nullopt;
    // Host-parameter changes are posted as they are, with no echo counted, so they never hold back
    // user-tree changes.
    if (context.getReason() == StateUpdateContext::hostParameter)
        return context;
    if (context.getReason() != StateUpdateContext::audioTree)
        return std::nullopt;

    auto sent = context;
    // Only a modifier with subtree data sends an echo and counts it; without data the change is
    // posted with its own sub-kind.
    if (auto* data = dataOf(modifier))
    {
        data->echoSent(modifier.getModel());
        sent.setSubKind(StateUpdateContext::echo);
    }
    return sent;
}
