#pragma once

#include "state/ZoneContext.h"

// The zone of models outside both trees: scratch copies, snapshots, models not yet installed.
class LocalZoneContext final : public ZoneContext
{
public:
    static LocalZoneContext& get();

    int getZone() const override;
    Disposer& getDisposer() const override;

private:
    LocalZoneContext() = default;
};
