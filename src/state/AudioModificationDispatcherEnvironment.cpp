/*
 * Builds one recording modifier for each model of the audio tree. Each modifier reports to the
 * shared dispatcher and carries the subtree data that createData picks.
 */
#include "state/AudioModificationDispatcherEnvironment.h"

#include "state/AudioModificationDispatcherData.h"
#include "state/ModificationModifierSetup.h"
#include "state/StateModelTreeLoggingRootBase.h"

AudioModificationDispatcherEnvironment::AudioModificationDispatcherEnvironment(
    std::shared_ptr<AudioModificationDispatcher> dispatcher, std::set<std::uint32_t> subtreeRootIds)
    : StateModelModifierEnvironment(ZoneContext::audioTree, std::move(subtreeRootIds)),
      receiver(std::move(dispatcher))
{
}

std::unique_ptr<StateModelModifier>
AudioModificationDispatcherEnvironment::createModifier(StateModel& model, juce::String const&,
                                                       Context const& context)
{
    auto data = createData(model, context);
    // Registering the model lets the data find it by id later; models with no data, or with data
    // of another kind, are skipped.
    if (auto* audioData = dynamic_cast<AudioModificationDispatcher::Data*>(data.get()))
        audioData->cover(model);
    return model.createModificationModifier({receiver, std::move(data), false, false});
}

std::shared_ptr<StateModelModifier::Data>
AudioModificationDispatcherEnvironment::createData(StateModel& model, Context const& context) const
{
    auto const* loggingRoot = dynamic_cast<StateModelTreeLoggingRootBase const*>(&model);
    auto const startsSubtree = loggingRoot != nullptr && loggingRoot->isLoggingRoot(getHint());
    // A listed root or a logging root starts a new subtree, so it never inherits its parent's
    // data. Only a logging root that keeps audio data gets fresh data; any other root gets none.
    if (isListedRoot(model) || startsSubtree)
    {
        if (startsSubtree && loggingRoot->keepsAudioData())
            return std::make_shared<AudioModificationDispatcher::Data>(model);
        return {};
    }

    auto* parent = context.getParent();
    // Sharing the parent's data makes a whole subtree count echoes in one object; a model with no
    // parent gets none.
    return parent != nullptr ? parent->getModifier().getSharedData() : nullptr;
}
