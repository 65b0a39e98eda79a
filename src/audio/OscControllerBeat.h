#pragma once

#include "audio/AudioNode.h"
#include "audio/OscController.h"
#include "document/Defs.h"
#include "state/EnumState.h"

class AudioMath;

// Host-synced time base: one cycle of the wave spans the loop length (1/8, 1/4, 1/2 or one bar of four
// quarter notes), and the phase follows the host's musical position.
class OscControllerBeat : public AudioNode, public OscController
{
public:
    OscControllerBeat(ServiceProvider& serviceProvider, const EnumState<Defs::LfoLength>& loopLength);

    void setFrequency(OscCore& osc) override;
    // Takes the phase from the host position of the segment's first sample, `offset` samples back.
    void sync(OscCore& osc, int offset) override;
    bool isRetriggered() const override { return false; }

    static double beatsPerCycle(Defs::LfoLength loopLength);

protected:
    double cyclesPerSecond() const;

    const AudioMath& audioMath;
    const EnumState<Defs::LfoLength>& loopLength;
};
