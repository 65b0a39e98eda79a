#include "document/ReadyDocument.h"

#include "document/PluginStateBase.h"
#include "document/PluginStateFactory.h"
#include "state/StateModelModifier.h"
#include "state/StateModelVisitor.h"

namespace
{
class EveryModel final : public StateModelVisitor
{
public:
    explicit EveryModel(StateModel::Listener& listenerToAdd) : listener(listenerToAdd) {}

    bool enter(StateModel& model, juce::String const&, AbstractMember const*) override
    {
        model.addListener(&listener);
        return true;
    }

    void leave(StateModel&, juce::String const&, AbstractMember const*) override {}

private:
    StateModel::Listener& listener;
};
} // namespace

ReadyDocument::ReadyDocument(PluginStateBase& liveDocument, PluginStateFactory& documentFactory)
    : live(liveDocument), factory(documentFactory)
{
    listenToEveryModel();
    refresh();
}

ReadyDocument::~ReadyDocument()
{
    cancelPendingUpdate();
}

// The document's structure is fixed: its models live as long as it does.
void ReadyDocument::listenToEveryModel()
{
    live.addListener(this);
    EveryModel visitor(*this);
    live.visitMembers(visitor);
}

void ReadyDocument::stateModelChanged(StateUpdateContext const&, StateModel&, void*)
{
    if (changed)
        return;
    changed = true;
    if (juce::Time::getMillisecondCounter() - lastCopyMs >= coalesceMs)
        triggerAsyncUpdate();
}

void ReadyDocument::refresh()
{
    if (!changed)
        return;
    changed = false;
    lastCopyMs = juce::Time::getMillisecondCounter();
    std::shared_ptr<PluginStateBase> copy = spare != nullptr ? std::move(spare) : factory.createState();
    copy->getModifier().assignFrom(live, StateUpdateContext{});
    std::shared_ptr<PluginStateBase const> previous = std::move(copy);
    {
        const juce::SpinLock::ScopedLockType lock(currentLock);
        std::swap(current, previous);
    }
    // Saves take the current copy under the lock only: once swapped out, a copy no save holds stays free.
    if (previous.use_count() == 1)
        spare = std::const_pointer_cast<PluginStateBase>(std::move(previous));
}

std::unique_ptr<PluginStateBase> ReadyDocument::take() const
{
    std::shared_ptr<PluginStateBase const> copy;
    {
        const juce::SpinLock::ScopedLockType lock(currentLock);
        copy = current;
    }
    auto own = factory.createState();
    own->getModifier().assignFrom(*copy, StateUpdateContext{});
    return own;
}
