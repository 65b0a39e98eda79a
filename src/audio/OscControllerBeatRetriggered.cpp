/*
 * Runs the modulation oscillator by speed type. Each segment, render sets looping or one-shot,
 * restarts a stopped looping oscillator, then syncs and wraps the phase. A stopped one-shot gets
 * only its rate refreshed. Host sync takes its phase from the base class; retriggered types take
 * only the loop rate and let the phase run on.
 */
#include "audio/OscControllerBeatRetriggered.h"

using SpeedType = OscControllerBeatRetriggeredSpeedType;

OscControllerBeatRetriggered::OscControllerBeatRetriggered(
    ServiceProvider& serviceProvider, const EnumState<Defs::LfoLength>& loopLengthState,
    const EnumState<OscControllerBeatRetriggeredSpeedType>& speedTypeState)
    : OscControllerBeat(serviceProvider, loopLengthState), speedType(speedTypeState)
{
}

bool OscControllerBeatRetriggered::isRetriggered() const
{
    const auto type = speedType.getValue();
    // The retriggered types are the range MidiLoop..AudioOneShot in the enum's order, so
    // reordering the enum changes this test.
    return type >= SpeedType::MidiLoop && type <= SpeedType::AudioOneShot;
}

bool OscControllerBeatRetriggered::isOneShot() const
{
    const auto type = speedType.getValue();
    return type == SpeedType::MidiOneShot || type == SpeedType::AudioOneShot;
}

void OscControllerBeatRetriggered::sync(OscCore& osc, int offset)
{
    // A type that is neither retriggered nor host sync changes neither rate nor phase here.
    if (isRetriggered())
        setFrequency(osc);
    else if (speedType.getValue() == SpeedType::HostSync)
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
        // Drops the whole cycles left by sync, so the segment renders from a phase within one
        // cycle.
        osc.wrapPhase();
    }
    else
        setFrequency(osc);
    osc.render(numSamples, OscCore::waveMode);
}
