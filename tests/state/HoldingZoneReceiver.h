#pragma once

#include "state/Disposer.h"
#include "state/StateModelModificationReceiver.h"
#include "state/ZoneContext.h"

#include <memory>
#include <vector>

// A receiver that ignores changes and whose zone keeps what it is asked to dispose of, as the audio
// tree's disposer does.
class HoldingZoneReceiver final : public StateModelModificationReceiver, public ZoneContext, public Disposer
{
public:
    std::vector<std::shared_ptr<void>> held;

    void receive(StateUpdateContext const&, StateModelModifier&, StateModelModification::Ptr,
                 StateModelModification::Ptr) override
    {
    }
    void receiveSimple(StateUpdateContext const&, StateModelModifier&, StateValueVariant const&) override {}
    void touch(StateUpdateContext const&, StateModelModifier&) override {}
    ZoneContext& getZoneContext() override { return *this; }

    int getZone() const override { return audioTree; }
    Disposer& getDisposer() const override { return const_cast<HoldingZoneReceiver&>(*this); }

    void dispose(std::shared_ptr<void> object) override { held.push_back(std::move(object)); }
    void dispose(Deletable* object) override { delete object; }
};
