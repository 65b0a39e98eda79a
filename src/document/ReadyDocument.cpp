/*
 * Keeps a published copy of the live document for saves off the message thread. A listener on the
 * root and on every visited model sets changed; when the last copy is at least coalesceMs old, the
 * first change triggers an asynchronous refresh. refresh builds a fresh copy outside the lock and
 * swaps it in under the spin lock; take grabs the shared pointer under the lock and copies it into
 * a new document outside it.
 */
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

    // Returning true lets the visit descend into every member, so nested models are listened to as
    // well.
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
    // Cancelling the pending update keeps a queued refresh from running after the object is gone.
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
    // Only the first change after a copy can trigger; later ones find changed already set.
    if (changed)
        return;
    changed = true;
    // Unsigned subtraction stays correct across counter wrap. With a copy at 1000 ms, a change at
    // 1030 triggers nothing and waits, flagged, for the next refresh call, while a change at 1080
    // triggers at once.
    if (juce::Time::getMillisecondCounter() - lastCopyMs >= coalesceMs)
        triggerAsyncUpdate();
}

void ReadyDocument::refresh()
{
    if (!changed)
        return;
    changed = false;
    lastCopyMs = juce::Time::getMillisecondCounter();
    std::shared_ptr<PluginStateBase const> copy = makeCopy();
    const juce::SpinLock::ScopedLockType lock(currentLock);
    // The old copy is released after the lock is dropped, since the lock is declared after it, and
    // it lives on while a take still holds it.
    std::swap(current, copy);
}

std::shared_ptr<PluginStateBase const> ReadyDocument::makeCopy() const
{
    // Always a new document: a save may still be reading the one it replaces.
    std::shared_ptr<PluginStateBase> copy = factory.createState();
    copy->getModifier().assignFrom(live, StateUpdateContext{});
    return copy;
}

std::unique_ptr<PluginStateBase> ReadyDocument::take() const
{
    std::shared_ptr<PluginStateBase const> copy;
    {
        const juce::SpinLock::ScopedLockType lock(currentLock);
        copy = current;
    }
    // current is never null here because the constructor's refresh runs with changed initially
    // true.
    auto own = factory.createState();
    own->getModifier().assignFrom(*copy, StateUpdateContext{});
    return own;
}
