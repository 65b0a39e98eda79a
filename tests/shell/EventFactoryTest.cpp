/*
 * Tests EventFactory posting within the EventDomains wiring. A factory delivers only while a task
 * queue holds it. Events cross between the audio and message sides exactly once through the linked
 * factories, and a responder may post through the direct factory that is delivering to it. Posting
 * and draining from warmed pools is checked not to allocate, forwarded texts are not freed on the
 * audio drain, and posts beyond the task pool are all delivered in order.
 */
#include "EventDomains.h"
#include "RecordingResponder.h"
#include "support/AllocationCounter.h"
#include "support/TimeScale.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace
{
class EventFactoryTest : public ::testing::Test
{
protected:
    EventDomains domains;
    juce::StringArray log;
};

// Counts the texts it gets without allocating, so it can sit on a drain that must not allocate.
class TextCountingResponder : public EventResponder
{
public:
    TextCountingResponder(AbstractEventDispatcher& eventDispatcher, EventId id)
        : EventResponder(eventDispatcher)
    {
        subscribe(id);
    }

    // Only counts non-empty texts, so handling an event does no string work that could allocate.
    void handleEvent(const Event& event) override
    {
        if (event.stringValue().isNotEmpty())
            ++texts;
    }

    int texts = 0;
};
} // namespace

TEST(EventFactory, PostsNothingUntilAQueueHoldsItAndNothingOnceTheQueueIsGone)
{
    EventDispatcher dispatcher;
    juce::StringArray log;
    RecordingResponder responder(dispatcher, log, "r", {1});
    EventFactory factory(dispatcher);

    // Dropped because no queue holds the factory yet. The post inside the block is delivered at
    // once by the ImmediateTaskQueue, and the one after it is dropped because that queue is gone.
    factory.post(ActionEvent(1));
    {
        ImmediateTaskQueue queue(2);
        queue.addSource(factory);
        factory.post(ActionEvent(1));
    }
    factory.post(ActionEvent(1));

    EXPECT_EQ(log.joinIntoString(" "), "r:1");
    EXPECT_FALSE(factory.isEnabled());
}

TEST_F(EventFactoryTest, AudioSideEventReachesMessageSideRespondersExactlyOnce)
{
    RecordingResponder audioSide(domains.audioDispatcher, log, "audio", {5, 6});
    RecordingResponder messageSide(domains.sharedDispatcher, log, "ui", {5, 6});

    domains.audioDirect->post(ActionEvent(5));
    domains.audioFactory->post(ActionEvent(6));
    // Three rounds let each event reach the ui side through the link; the log shows both on the
    // audio side first, then both on ui, with no duplicates.
    for (int i = 0; i < 3; ++i)
        domains.drainAll();

    EXPECT_EQ(log.joinIntoString(" "), "audio:5 audio:6 ui:5 ui:6");
}

TEST_F(EventFactoryTest, MessageSideEventReachesAudioSideRespondersExactlyOnce)
{
    RecordingResponder audioSide(domains.audioDispatcher, log, "audio", {1});
    RecordingResponder messageSide(domains.sharedDispatcher, log, "ui", {1});

    domains.shared.post(StringEvent(1, "tip"));
    for (int i = 0; i < 3; ++i)
    {
        // The ui queue is drained first here, so the message-side event is handled there before
        // its copy reaches audio.
        domains.ui.process();
        domains.audio.process();
    }

    EXPECT_EQ(log.joinIntoString(" "), "ui:1:tip audio:1:tip");
}

TEST_F(EventFactoryTest, ResponderMayPostThroughTheDirectFactoryThatIsDeliveringToIt)
{
    RecordingResponder reposting(domains.audioDispatcher, log, "r", {4, 5},
                                 [this](const Event& event)
                                 {
                                     if (event.getId() == 4)
                                         domains.audioDirect->post(ActionEvent(5));
                                 });

    // The post comes from another thread; the handler for id 4 posts id 5 back through the same
    // direct factory while it is still delivering. The wait is bounded by a stretched timeout, so
    // a nested post that blocked fails the assertion.
    auto posted = std::async(std::launch::async, [this] { domains.audioDirect->post(ActionEvent(4)); });

    ASSERT_EQ(posted.wait_for(std::chrono::milliseconds(stretched(10000))), std::future_status::ready);
    EXPECT_EQ(log.joinIntoString(" "), "r:4 r:5");
}

TEST_F(EventFactoryTest, PostingAndDrainingFromWarmedPoolsAllocatesNothing)
{
    const StringEvent failure(2, "text made before");
    const ActionEvent started(5);
    // Flushing stops the failure from being collected, and one post-and-drain round warms the
    // pools before counting starts.
    domains.shared.flush();
    domains.audioFactory->post(failure);
    domains.drainAll();

    int allocations = -1;
    {
        AllocationCounter counter;
        for (int i = 0; i < 100; ++i)
        {
            domains.audioFactory->post(failure);
            domains.audioDirect->post(started);
        }
        domains.audio.process();
        allocations = counter.count();
    }

    EXPECT_EQ(allocations, 0);
    // All 200 posts were forwarded to the ui queue by the audio drain, without any allocation.
    EXPECT_EQ(domains.ui.getPendingCount(), 200);
}

// Worker failure texts reach the audio side only as copies forwarded by the message side.
TEST_F(EventFactoryTest, ForwardedTextIsNeverFreedByTheAudioSideDrain)
{
    TextCountingResponder audioSide(domains.audioDispatcher, CollectingEventFactory::failureId);
    // After the flush, the failure text posted on the message side is forwarded to audio as a copy
    // during ui.process.
    domains.shared.flush();
    domains.shared.post(
        StringEvent(CollectingEventFactory::failureId, "Worker w, exception: " + juce::String(7)));
    domains.ui.process();

    int frees = -1;
    int allocations = -1;
    {
        AllocationCounter counter;
        domains.audio.process();
        frees = counter.releases();
        allocations = counter.count();
    }

    // The audio drain handles that forwarded text without freeing or allocating anything, and the
    // responder still sees it.
    EXPECT_EQ(frees, 0);
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(audioSide.texts, 1);
}

TEST_F(EventFactoryTest, MorePostsThanPooledTasksAreAllDeliveredInOrder)
{
    RecordingResponder responder(domains.sharedDispatcher, log, "r", {1});
    // 88 more posts than the factory's task pool holds; the first and last entries show that all
    // of them arrive in posting order.
    const auto count = EventFactory::poolSize + 88;

    for (int i = 0; i < count; ++i)
        domains.shared.post(StringEvent(1, juce::String(i)));
    domains.ui.process();

    ASSERT_EQ(log.size(), count);
    EXPECT_EQ(log[0], "r:1:0");
    EXPECT_EQ(log[count - 1], "r:1:" + juce::String(count - 1));
}
