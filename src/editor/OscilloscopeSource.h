#pragma once

#include "audio/OscilloscopeBuffer.h"
#include "shell/Service.h"

#include <array>

// The oscilloscope's pictures of the input, the output and the sidechain, as the editor reads them; the
// instance's shared objects implement it.
class OscilloscopeSource
{
public:
    TOVREL_SERVICE_INTERFACE(SharedObjects)

    virtual ~OscilloscopeSource() = default;

    virtual std::array<OscilloscopeBuffer, 3>& getOscilloscopeBuffers() = 0;
};
