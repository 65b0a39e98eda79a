#pragma once

#include "state/ZoneContext.h"

#include <cstdint>

// The zone of one live tree, owned by that tree's modification dispatcher.
class ActiveZoneContext final : public ZoneContext
{
public:
    // zone: 2 for the audio-side tree, 3 for the message-side tree; the disposer is the tree's own.
    ActiveZoneContext(std::uint8_t zone, Disposer& disposer);

    int getZone() const override { return zone; }
    Disposer& getDisposer() const override { return disposer; }

private:
    std::uint8_t zone;
    Disposer& disposer;
};
