#pragma once

#include "state/StateModel.h"

#include <juce_events/juce_events.h>

#include <memory>

class PluginStateBase;
class PluginStateFactory;

// A copy of the live message-side document that the message thread keeps current, for a save that cannot
// reach the message thread. The first change after a quiet while is copied as soon as the message that
// made it is handled; further changes are copied once per timer tick, so a continuous drag costs one copy a
// tick.
class ReadyDocument final : private StateModel::Listener, private juce::AsyncUpdater
{
public:
    // Changes closer together than this wait for the next timer tick.
    static constexpr juce::uint32 coalesceMs = 50;

    // Copies liveDocument at once. Message thread.
    ReadyDocument(PluginStateBase& liveDocument, PluginStateFactory& factory);
    ~ReadyDocument() override;

    // Copies the live document when it changed since the last copy. Message thread.
    void refresh();
    // A document of the caller's own holding the last copy. Any thread.
    std::unique_ptr<PluginStateBase> take() const;

private:
    void stateModelChanged(StateUpdateContext const& context, StateModel& model, void* detail) override;
    void handleAsyncUpdate() override { refresh(); }
    void listenToEveryModel();
    std::shared_ptr<PluginStateBase const> makeCopy() const;

    PluginStateBase& live;
    PluginStateFactory& factory;
    bool changed = true;
    juce::uint32 lastCopyMs = 0;
    // The copy saves read, never changed once published.
    std::shared_ptr<PluginStateBase const> current;
    mutable juce::SpinLock currentLock;
};
