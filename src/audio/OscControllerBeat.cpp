#include "audio/OscControllerBeat.h"

#include "audio/AudioMath.h"
#include "shell/ServiceProvider.h"

#include <algorithm>
#include <array>

OscControllerBeat::OscControllerBeat(ServiceProvider& serviceProvider,
                                     const EnumState<Defs::LfoLength>& loopLengthState)
    : AudioNode(serviceProvider), audioMath(serviceProvider.getService<AudioMath>(ServiceDomain::shared)),
      loopLength(loopLengthState)
{
}

double OscControllerBeat::beatsPerCycle(Defs::LfoLength loopLength)
{
    struct NoteLength
    {
        int numerator;
        int denominator;
    };
    // A bar always counts four quarter notes, whatever the host's time signature.
    static constexpr std::array<NoteLength, 4> lengths{{{1, 8}, {1, 4}, {1, 2}, {1, 1}}};
    const auto& length = lengths[static_cast<std::size_t>(std::clamp(static_cast<int>(loopLength), 0, 3))];
    return 4.0 * length.numerator / length.denominator;
}

double OscControllerBeat::cyclesPerSecond() const
{
    return audioMath.getBpm() / (beatsPerCycle(loopLength.getValue()) * 60.0);
}

void OscControllerBeat::setFrequency(OscCore& osc)
{
    osc.setFrequency(cyclesPerSecond());
}

void OscControllerBeat::sync(OscCore& osc, int offset)
{
    // The segment's own first sample: the ring's write index lies ahead by the rest of the block,
    // which would make the phase depend on where the host's block splits fall.
    const double position = audioMath.getPositionRing().at(-offset);
    osc.setFrequency(cyclesPerSecond());
    osc.setPhase(position / beatsPerCycle(loopLength.getValue()));
}
