#include "shell/SharedObjects.h"

#include <gtest/gtest.h>

namespace
{
template <typename Member>
std::uintptr_t addressOf(Member const& member)
{
    return reinterpret_cast<std::uintptr_t>(&member);
}
} // namespace

// Members are laid out in declaration order and destroyed in reverse: the buffers (last first), the input
// monitoring, the trigger settings, then the wave clipboard.
TEST(SharedObjects, MembersGoFromTheOscilloscopeBuffersBackToTheWaveClipboard)
{
    auto const objects = std::make_unique<SharedObjects>();

    EXPECT_LT(addressOf(objects->waveClipboard), addressOf(objects->triggerSettings));
    EXPECT_LT(addressOf(objects->triggerSettings), addressOf(objects->inputMonitoring));
    EXPECT_LT(addressOf(objects->inputMonitoring), addressOf(objects->oscilloscopeBuffers));
}
