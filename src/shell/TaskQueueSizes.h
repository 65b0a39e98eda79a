#pragma once

// The carriers a domain's task queues hold beyond one pair per model and host parameter.
namespace TaskQueueSizes
{
inline constexpr int baseCarrierCount = 1000;
inline constexpr int immediateCarrierCount = 2;
} // namespace TaskQueueSizes
