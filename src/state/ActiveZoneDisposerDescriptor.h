#pragma once

#include "state/ActiveZoneDisposer.h"
#include "state/DiverseTypeDescriptor.h"

// A disposer member is neither stored nor hashed; a created disposer starts inactive.
class ActiveZoneDisposer::ActiveZoneDisposerDescriptor final : public DiverseTypeDescriptor
{
public:
    ActiveZoneDisposerDescriptor();

    void* createInstance() const override;
};
