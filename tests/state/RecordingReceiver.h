/*
 * Provides a receiver for modification modifiers that stores each call as one Received entry, in
 * the order the calls arrive, so tests can inspect the context, the modifier, the redo and undo
 * modifications or the simple value it was handed. It never applies anything to a model. Its zone
 * reports userTree and borrows the disposer of the local zone context.
 */
#pragma once

#include "state/LocalZoneContext.h"
#include "state/StateModelModificationReceiver.h"
#include "state/StateModelModifier.h"

#include <vector>

// Records what recording modifiers hand on, and applies nothing.
class RecordingReceiver final : public StateModelModificationReceiver
{
public:
    // Each call writes one entry, and the filled fields show which method wrote it: receive fills
    // redo and undo, receiveSimple fills value, and touch sets touched.
    struct Received
    {
        StateUpdateContext context;
        StateModelModifier* modifier = nullptr;
        StateModelModification::Ptr redo;
        StateModelModification::Ptr undo;
        StateValueVariant value;
        bool touched = false;
    };

    std::vector<Received> received;

    void receive(StateUpdateContext const& context, StateModelModifier& modifier,
                 StateModelModification::Ptr redo, StateModelModification::Ptr undo) override
    {
        received.push_back({context, &modifier, std::move(redo), std::move(undo), {}, false});
    }

    void receiveSimple(StateUpdateContext const& context, StateModelModifier& modifier,
                       StateValueVariant const& value) override
    {
        received.push_back({context, &modifier, {}, {}, value, false});
    }

    void touch(StateUpdateContext const& context, StateModelModifier& modifier) override
    {
        received.push_back({context, &modifier, {}, {}, {}, true});
    }

    // Returns the member zone, so the reference stays valid for as long as this receiver lives.
    ZoneContext& getZoneContext() override { return zone; }

private:
    class ReceiverZone final : public ZoneContext
    {
    public:
        int getZone() const override { return userTree; }
        Disposer& getDisposer() const override { return LocalZoneContext::get().getDisposer(); }
    };

    ReceiverZone zone;
};
