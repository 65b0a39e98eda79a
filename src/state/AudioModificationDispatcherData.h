#pragma once

#include "state/AudioModificationDispatcher.h"
#include "state/StateModel.h"
#include "state/StateModelModifier.h"

#include <vector>

// What the audio-side modifiers of one subtree share: for each model of the subtree, the number of its
// changes sent to the message side and not yet answered. A forced notification of the subtree's root
// (a document load) clears them all.
class AudioModificationDispatcher::Data final : public StateModelModifier::Data, public StateModel::Listener
{
public:
    // Listens to root, the subtree's root.
    explicit Data(StateModel& root);

    // Makes model, numbered already, one of the subtree's models.
    void cover(StateModel& model);

    void echoSent(StateModel const& model);
    // Never counts below 0.
    void echoAnswered(StateModel const& model);
    // Whether model, a model below it or a model above it waits for an answer.
    bool isAwaitingAnswer(StateModel const& model) const;
    int getPending() const { return pending; }

    void stateModelChanged(StateUpdateContext const& context, StateModel& model, void* detail) override;

private:
    struct Entry
    {
        StateModel const* model = nullptr;
        int pending = 0;
    };

    Entry* find(StateModel const& model);

    std::uint32_t firstId;
    std::vector<Entry> entries;
    int pending = 0;
};
