#pragma once

#include "shell/Service.h"

// The input-monitoring stage of a product that has one, found in the audio domain; this product
// registers none, so its users find it missing.
class AbstractInputMonitoringProcessor : public Service
{
public:
    TOVREL_SERVICE_INTERFACE(AbstractInputMonitoringProcessor)
};
