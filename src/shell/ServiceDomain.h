#pragma once

#include <cstdint>

// The four domains of an instance's registry; each is filled and torn down as a unit.
enum class ServiceDomain : std::uint32_t
{
    shared = 0,  // instance-wide, used by every thread; cleared last
    audio = 1,   // audio-side state and the "audio" queue
    message = 2, // message-side state and the "ui" queue
    ui = 3       // the editor, while it is open
};
