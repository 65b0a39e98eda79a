#pragma once

#include "state/AudioModificationDispatcher.h"
#include "state/StateModelModifierEnvironment.h"

// Installs the audio-side tree's recording modifiers: each hands its changes to the audio dispatcher,
// keeps no undo and never marks the document dirty. A logging root that keeps audio data starts a
// subtree with data of its own; other models share their parent's.
class AudioModificationDispatcherEnvironment final : public StateModelModifierEnvironment
{
public:
    AudioModificationDispatcherEnvironment(std::shared_ptr<AudioModificationDispatcher> dispatcher,
                                           std::set<std::uint32_t> subtreeRootIds = {});

protected:
    std::unique_ptr<StateModelModifier> createModifier(StateModel& model, juce::String const& memberName,
                                                       Context const& context) override;

private:
    std::shared_ptr<StateModelModifier::Data> createData(StateModel& model, Context const& context) const;

    std::shared_ptr<AudioModificationDispatcher> receiver;
};
