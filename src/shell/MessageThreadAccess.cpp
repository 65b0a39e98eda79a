/*
 * Runs the work with the message manager's lock held. When the calling thread already is the
 * message thread or holds its lock, the work runs directly; otherwise a watchdog thread aborts the
 * lock attempt once the timeout passes.
 */
#include "shell/MessageThreadAccess.h"

#include <juce_events/juce_events.h>

#include <thread>

bool MessageThreadAccess::run(std::function<void()> const& work, int timeoutMs)
{
    auto* manager = juce::MessageManager::getInstanceWithoutCreating();
    // No message manager exists, so there is no message thread to run on.
    if (manager == nullptr)
        return false;
    if (manager->isThisTheMessageThread() || manager->currentThreadHasLockedMessageManager())
    {
        work();
        return true;
    }

    juce::MessageManager::Lock lock;
    juce::WaitableEvent answered;
    std::thread watchdog(
        [&]
        {
            if (!answered.wait(timeoutMs))
                lock.abort();
        });
    const bool gained = lock.tryEnter();
    // Signalled before the join so that the watchdog ends at once when the lock attempt returns
    // early.
    answered.signal();
    watchdog.join();
    if (!gained)
        return false;
    // Exits the lock even when the work throws.
    struct Release
    {
        juce::MessageManager::Lock& held;
        ~Release() { held.exit(); }
    } const release{lock};
    work();
    return true;
}
