#pragma once

#include <functional>

// Runs work as the message thread: on it at once, or from another thread while the message thread is
// parked between two messages. Gives up after a while rather than wait for a message thread that may
// itself be waiting for the caller.
class MessageThreadAccess
{
public:
    static constexpr int defaultTimeoutMs = 2000;

    // True when the work ran.
    static bool run(std::function<void()> const& work, int timeoutMs = defaultTimeoutMs);
};
