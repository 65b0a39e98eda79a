#pragma once

#include "audio/Port.h"
#include "shell/Service.h"

// The ports the block loop fills from the host's buses and writes back to them; the product's port
// set adds its own.
class AllPortsBase : public Service
{
public:
    TOVREL_SERVICE_INTERFACE(AllPortsBase)

    Port<512, 2> input;
    Port<512, 2> sidechain;
    Port<512, 2> output;
};
