/*
 * Tests CollectingEventFactory inside the EventDomains wiring, with failure events on id 2, the id
 * the expected log texts show. While collecting, failures are held until flush, and at most 100
 * are kept while the rest are only counted as dropped. Failures posted through the message
 * domain's direct factory are collected in the shared factory. An audio-side failure reaches the
 * dialogs responder once. After the receiver goes away, startCollecting takes queued failures
 * back. Events with other ids are delivered normally.
 */
#include "EventDomains.h"
#include "RecordingResponder.h"

#include <gtest/gtest.h>

namespace
{
class CollectingEventFactoryTest : public ::testing::Test
{
protected:
    // Posts count failure events whose texts are prefix followed by 0, 1, 2 and so on.
    void postFailures(EventFactory& factory, int count, const juce::String& prefix = "f")
    {
        for (int i = 0; i < count; ++i)
            factory.post(StringEvent(CollectingEventFactory::failureId, prefix + juce::String(i)));
    }

    // Builds the log the dialogs responder should produce for postFailures with the same
    // arguments; for count 2 that is "dialogs:2:f0 dialogs:2:f1".
    juce::String expectedFailures(int count, const juce::String& prefix = "f")
    {
        juce::StringArray expected;
        for (int i = 0; i < count; ++i)
            expected.add("dialogs:2:" + prefix + juce::String(i));
        return expected.joinIntoString(" ");
    }

    EventDomains domains;
    juce::StringArray log;
};
} // namespace

TEST_F(CollectingEventFactoryTest, KeepsTheFirstHundredFailuresUntilFlushedAndCountsTheRest)
{
    postFailures(domains.shared, 120);
    RecordingResponder dialogs(domains.sharedDispatcher, log, "dialogs", {2});
    // Nothing is logged here because the factory is still collecting, even though a responder now
    // exists.
    domains.drainAll();
    EXPECT_TRUE(log.isEmpty());

    domains.shared.flush();
    domains.drainAll();

    // Of the 120 posted, f0 to f99 arrive in order, the other 20 are counted as dropped, and the
    // collection is empty after the flush.
    EXPECT_EQ(log.joinIntoString(" "), expectedFailures(100));
    EXPECT_EQ(domains.shared.getDroppedCount(), 20);
    EXPECT_EQ(domains.shared.getCollectedCount(), 0);
}

TEST_F(CollectingEventFactoryTest, MessageDomainFailuresEndUpInTheInstanceWideCollection)
{
    postFailures(*domains.messageDirect, 2);
    // The failures are counted in shared, not in messageDirect itself, which matches its
    // setDelegate(shared) in EventDomains.
    EXPECT_EQ(domains.shared.getCollectedCount(), 2);
    EXPECT_EQ(domains.messageDirect->getCollectedCount(), 0);

    RecordingResponder dialogs(domains.sharedDispatcher, log, "dialogs", {2});
    domains.shared.flush();
    domains.drainAll();

    EXPECT_EQ(log.joinIntoString(" "), expectedFailures(2));
}

TEST_F(CollectingEventFactoryTest, KeptAudioSideFailureIsDeliveredOnceAndNotSentBack)
{
    RecordingResponder audioSide(domains.audioDispatcher, log, "audio", {2});
    domains.audioDirect->post(StringEvent(2, "midi"));
    domains.drainAll();

    RecordingResponder dialogs(domains.sharedDispatcher, log, "dialogs", {2});
    domains.shared.flush();
    // Three drains give the event time to cross the two-way link. The log shows it once on each
    // side and never echoed back to audio.
    for (int i = 0; i < 3; ++i)
        domains.drainAll();

    EXPECT_EQ(log.joinIntoString(" "), "audio:2:midi dialogs:2:midi");
}

TEST_F(CollectingEventFactoryTest, CollectsAgainOnceTheReceiverIsGone)
{
    auto dialogs = std::make_unique<RecordingResponder>(domains.sharedDispatcher, log, "dialogs",
                                                        std::initializer_list<EventId>{2});
    domains.shared.flush();
    postFailures(domains.shared, 1, "queued");
    // The flush left "queued0" pending on the ui queue. Once the responder is destroyed and
    // collection restarts, the drain puts it back into the collection instead of losing it, so it
    // is counted alongside "later0".
    dialogs.reset();
    domains.shared.startCollecting();
    domains.drainAll();
    postFailures(domains.shared, 1, "later");
    EXPECT_EQ(domains.shared.getCollectedCount(), 2);

    RecordingResponder reopened(domains.sharedDispatcher, log, "dialogs", {2});
    domains.shared.flush();
    domains.drainAll();

    // Reopening and flushing delivers the taken-back failure before the later one.
    EXPECT_EQ(log.joinIntoString(" "), "dialogs:2:queued0 dialogs:2:later0");
}

TEST_F(CollectingEventFactoryTest, OtherEventsPassWhileCollecting)
{
    RecordingResponder tips(domains.sharedDispatcher, log, "tips", {1});
    domains.shared.post(StringEvent(1, "tip"));
    domains.drainAll();

    EXPECT_EQ(log.joinIntoString(" "), "tips:1:tip");
}

TEST(CollectingEventFactory, DetachedFactoryKeepsFailuresUntilFlushedWhileAttached)
{
    EventDispatcher dispatcher;
    juce::StringArray log;
    RecordingResponder dialogs(dispatcher, log, "dialogs", {1, 2});
    CollectingEventFactory factory(dispatcher);

    factory.post(StringEvent(2, "kept"));
    factory.post(StringEvent(1, "lost"));
    factory.flush();
    // With the factory on no queue, flush delivers nothing: the id-1 event is lost and only the
    // failure stays collected.
    EXPECT_EQ(factory.getCollectedCount(), 1);

    ImmediateTaskQueue queue(2);
    queue.addSource(factory);
    // Once an ImmediateTaskQueue holds the factory, flush delivers the kept failure at once,
    // without any process call.
    factory.flush();

    EXPECT_EQ(log.joinIntoString(" "), "dialogs:2:kept");
}
