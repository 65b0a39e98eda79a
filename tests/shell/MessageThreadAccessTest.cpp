/*
 * Tests MessageThreadAccess::run, which runs a function on the message thread. Called on that
 * thread it runs at once; called from another thread it waits for the message thread to run it,
 * and it gives up with false once its time limit passes.
 */
#include "shell/MessageThreadAccess.h"
#include "ui/support/PostedMessages.h"

#include <juce_events/juce_events.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

TEST(MessageThreadAccess, RunsAtOnceOnTheMessageThread)
{
    bool ran = false;
    EXPECT_TRUE(MessageThreadAccess::run([&] { ran = true; }));
    EXPECT_TRUE(ran);
}

TEST(MessageThreadAccess, RunsFromAnotherThreadWhileTheMessageThreadWaitsForIt)
{
    std::atomic<bool> done{false};
    bool ran = false, ranAsMessageThread = false, answered = false;
    std::thread other(
        [&]
        {
            answered = MessageThreadAccess::run(
                [&]
                {
                    ran = true;
                    ranAsMessageThread =
                        juce::MessageManager::getInstance()->currentThreadHasLockedMessageManager();
                });
            done = true;
        });
    // The other thread's request can only run while this thread dispatches messages, so it pumps
    // until the request has returned.
    while (!done)
        juce::dispatchNextMessageOnSystemQueue(true);
    other.join();
    EXPECT_TRUE(answered);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(ranAsMessageThread);
}

TEST(MessageThreadAccess, GivesUpWhenTheMessageThreadDoesNotComeBack)
{
    bool ran = false, answered = true;
    // This thread, the message thread, dispatches nothing meanwhile.
    std::thread other([&] { answered = MessageThreadAccess::run([&] { ran = true; }, 50); });
    other.join();
    EXPECT_FALSE(answered);
    EXPECT_FALSE(ran);
    // The abandoned request leaves nothing behind that would block the next message.
    for (int i = 0; i < 10; ++i)
        juce::dispatchNextMessageOnSystemQueue(true);
}
