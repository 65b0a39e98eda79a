/*
 * Tracks, for each model of one subtree, how many echoes are still unanswered, in a vector indexed
 * by id minus the root's id. cover fills slots as modifiers are created, echoSent and echoAnswered
 * keep each entry's count and the total in step, and a forced notification of the root resets
 * both.
 */
#include "state/AudioModificationDispatcherData.h"

AudioModificationDispatcher::Data::Data(StateModel& root) : firstId(root.getId())
{
    root.addListener(this);
}

void AudioModificationDispatcher::Data::cover(StateModel& model)
{
    // Members come after their root in pre-order; an unnumbered model has no place.
    if (model.getId() == StateModel::unnumbered || model.getId() < firstId)
        return;
    // Example: root id 10 and model id 13 give index 3, so the vector grows to 4 entries and slots
    // 0 to 2 stay empty until they are covered.
    auto const index = static_cast<std::size_t>(model.getId() - firstId);
    if (index >= entries.size())
        entries.resize(index + 1);
    entries[index].model = &model;
}

void AudioModificationDispatcher::Data::echoSent(StateModel const& model)
{
    if (auto* entry = find(model))
    {
        ++entry->pending;
        ++pending;
    }
}

void AudioModificationDispatcher::Data::echoAnswered(StateModel const& model)
{
    auto* entry = find(model);
    if (entry == nullptr || entry->pending == 0)
        return;
    --entry->pending;
    --pending;
}

bool AudioModificationDispatcher::Data::isAwaitingAnswer(StateModel const& model) const
{
    // The total lets the usual case, nothing pending, skip the scan.
    if (pending == 0)
        return false;

    auto const range = model.getIdRange();
    for (auto const& entry : entries)
    {
        if (entry.pending == 0)
            continue;
        auto const waiting = entry.model->getIdRange();
        // Half-open ranges overlap when each starts before the other ends: [5,9) and [8,12)
        // overlap, but [5,8) and [8,12) do not.
        if (waiting.first < range.second && range.first < waiting.second)
            return true;
    }
    return false;
}

void AudioModificationDispatcher::Data::stateModelChanged(StateUpdateContext const& context, StateModel&,
                                                          void*)
{
    if (context.getReason() != StateUpdateContext::forced)
        return;
    for (auto& entry : entries)
        entry.pending = 0;
    pending = 0;
}

AudioModificationDispatcher::Data::Entry* AudioModificationDispatcher::Data::find(StateModel const& model)
{
    auto const index = static_cast<std::size_t>(model.getId() - firstId);
    // Checking the stored pointer rejects an id that lands on an empty slot or on another model's
    // slot. An id below firstId wraps in the unsigned subtraction to a huge index and is rejected
    // too.
    if (index >= entries.size() || entries[index].model != &model)
        return nullptr;
    return &entries[index];
}
