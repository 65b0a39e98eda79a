#include "audio/OscControllerBeatRetriggered.h"

namespace
{
enum SpeedType
{
    hostSynced = 0,
    midiLoop = 1,
    midiOneShot = 2,
    audioLoop = 3,
    audioOneShot = 4
};
} // namespace

OscControllerBeatRetriggered::OscControllerBeatRetriggered(ServiceProvider& serviceProvider,
                                                           EnumStateValue loopLengthState,
                                                           EnumStateValue speedTypeState)
    : OscControllerBeat(serviceProvider, loopLengthState), speedType(speedTypeState)
{
}

bool OscControllerBeatRetriggered::isRetriggered() const
{
    const int type = speedType.get();
    return type >= midiLoop && type <= audioOneShot;
}

bool OscControllerBeatRetriggered::isOneShot() const
{
    const int type = speedType.get();
    return type == midiOneShot || type == audioOneShot;
}

void OscControllerBeatRetriggered::sync(OscCore& osc, int offset)
{
    if (isRetriggered())
        setFrequency(osc);
    else if (speedType.get() == hostSynced)
        OscControllerBeat::sync(osc, offset);
}

void OscControllerBeatRetriggered::render(OscCore& osc, int numSamples, int offset)
{
    const bool oneShot = isOneShot();
    osc.setOneShot(oneShot);
    // A looping type never leaves the oscillator stopped.
    if (osc.isStopped() && !oneShot)
        osc.start();
    if (!osc.isStopped())
    {
        sync(osc, offset);
        osc.wrapPhase();
    }
    else
        setFrequency(osc);
    osc.render(numSamples);
}
