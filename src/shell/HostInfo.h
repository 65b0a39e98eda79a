#pragma once

#include "shell/Service.h"

// Host quirks, fixed when the instance is built: how the host's tempo must be scaled, and whether
// the bus layout must be re-read when the host changes it.
class HostInfo : public Service
{
public:
    TOVREL_SERVICE_INTERFACE(HostInfo)

    HostInfo();
    HostInfo(int hostKind, bool isFlStudio, bool isFlStudioOrMaschine);

    // 1 when the host's tempo is scaled by its time signature.
    const int hostKind;
    // The scaling multiplies by denominator / 4 instead of 4 / denominator.
    const bool isFlStudio;
    const bool isFlStudioOrMaschine;
};
