#pragma once

#include "document/DescribedStateModel.h"
#include "document/MidiChannel.h"
#include "document/MidiDevice.h"
#include "state/EnumState.h"

// Where the MIDI that restarts the wave comes from: an input device (0: the host's MIDI) and a
// channel (0: all channels).
class MidiState : public DescribedStateModel<MidiState, ComplexStateModel>
{
public:
    static constexpr char const* typeName = "MidiState";

    // The channel is both value and default.
    explicit MidiState(MidiChannel channel = MidiChannel{});

    // Also lists these members first in the descriptor of a subclass X.
    template <class X>
    static void buildClassDescriptor(StateClassBuilder<X>& builder)
    {
        builder.template addMember<EnumState<MidiDevice>>("inDevice", &X::inDevice)
            .template addMember<EnumState<MidiChannel>>("inChannel", &X::inChannel);
    }

    EnumState<MidiDevice> inDevice{MidiDevice{}};
    EnumState<MidiChannel> inChannel;
};
