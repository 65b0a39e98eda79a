#pragma once

#include "audio/OscControllerBeat.h"
#include "document/OscControllerBeatRetriggeredSpeedType.h"

// The product's time base, by speed type: 0 follows the host (as OscControllerBeat); 1 to 4 are
// restarted by triggers and run freely at the loop rate in between, 2 and 4 once only (one-shot).
class OscControllerBeatRetriggered : public OscControllerBeat
{
public:
    OscControllerBeatRetriggered(ServiceProvider& serviceProvider,
                                 const EnumState<Defs::LfoLength>& loopLength,
                                 const EnumState<OscControllerBeatRetriggeredSpeedType>& speedType);

    void sync(OscCore& osc, int offset) override;
    bool isRetriggered() const override;
    void render(OscCore& osc, int numSamples, int offset) override;

    bool isOneShot() const;

private:
    const EnumState<OscControllerBeatRetriggeredSpeedType>& speedType;
};
