#pragma once

#include <cstdint>

// Only an input-monitoring processor gives its values a meaning; this product registers none.
enum class InputMonitoringMode : std::int32_t
{
};
