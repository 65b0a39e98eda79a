/*
 * Tests EventDispatcher delivery with RecordingResponder, which logs "name:id" (plus ":text" for
 * string events) and can run a callback. It checks that each subscriber gets an event once, in
 * subscription order, whatever the event's type. It also checks that responders deleting
 * themselves or others mid-delivery neither cause skips nor touch freed responders, that a
 * throwing responder leaves the dispatcher consistent, and that responders outliving the
 * dispatcher drop their pointer to it.
 */
#include "RecordingResponder.h"
#include "shell/ActionEvent.h"
#include "shell/StringEvent.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

TEST(EventDispatcher, DeliversToTheSubscribersOfTheIdOnceEachInSubscriptionOrder)
{
    EventDispatcher dispatcher;
    juce::StringArray log;
    // a subscribes to id 1 twice, yet receives it once and is counted once; c, on id 2, receives
    // nothing.
    RecordingResponder a(dispatcher, log, "a", {1, 1}), b(dispatcher, log, "b", {1}),
        c(dispatcher, log, "c", {2});

    dispatcher.dispatch(ActionEvent(1));

    EXPECT_EQ(log.joinIntoString(" "), "a:1 b:1");
    EXPECT_EQ(dispatcher.countResponders(1), 2);
}

TEST(EventDispatcher, EventsOfEveryKindWithOneIdReachTheSameResponders)
{
    EventDispatcher dispatcher;
    juce::StringArray log;
    RecordingResponder a(dispatcher, log, "a", {2});

    dispatcher.dispatch(ActionEvent(2));
    dispatcher.dispatch(StringEvent(2, "text"));

    EXPECT_EQ(log.joinIntoString(" "), "a:2 a:2:text");
    // An ActionEvent carries no text, which is why its log entry has no third field.
    EXPECT_TRUE(ActionEvent(2).stringValue().isEmpty());
}

TEST(EventDispatcher, ResponderLeavingDuringDeliveryDoesNotMakeItSkipTheNext)
{
    EventDispatcher dispatcher;
    juce::StringArray log;
    RecordingResponder* leaving = nullptr;
    // a deletes itself from its own handler; b, subscribed after it, must still receive the event.
    leaving = new RecordingResponder(dispatcher, log, "a", {1}, [&](const Event&) { delete leaving; });
    RecordingResponder b(dispatcher, log, "b", {1});

    dispatcher.dispatch(ActionEvent(1));

    EXPECT_EQ(log.joinIntoString(" "), "a:1 b:1");
    EXPECT_EQ(dispatcher.countResponders(1), 1);
}

TEST(EventDispatcher, DeliveryStopsAtOnceWhenItsLastResponderIsGone)
{
    EventDispatcher dispatcher;
    juce::StringArray log;
    RecordingResponder *first = nullptr, *second = nullptr;
    first = new RecordingResponder(dispatcher, log, "a", {1},
                                   [&](const Event&)
                                   {
                                       // first deletes the only other responder and then itself,
                                       // so delivery must stop without touching either.
                                       delete second;
                                       delete first;
                                   });
    second = new RecordingResponder(dispatcher, log, "b", {1});

    dispatcher.dispatch(ActionEvent(1));

    EXPECT_EQ(log.joinIntoString(" "), "a:1");
    EXPECT_EQ(dispatcher.countResponders(1), 0);
}

// The failed delivery must not stay listed: a later removal would move its dead position too.
TEST(EventDispatcher, ThrowingResponderLeavesTheDispatcherUsable)
{
    EventDispatcher dispatcher;
    juce::StringArray log;
    bool failing = true;
    RecordingResponder a(dispatcher, log, "a", {1});
    RecordingResponder b(dispatcher, log, "b", {1},
                         [&](const Event&)
                         {
                             if (std::exchange(failing, false))
                                 throw std::runtime_error("failed");
                         });
    // c's removal of a only happens in the second dispatch, because b's throw ends the first one
    // before c is reached.
    RecordingResponder c(dispatcher, log, "c", {1}, [&](const Event&) { dispatcher.removeResponder(a); });
    EXPECT_THROW(dispatcher.dispatch(ActionEvent(1)), std::runtime_error);

    log.clear();
    dispatcher.dispatch(ActionEvent(1));

    EXPECT_EQ(log.joinIntoString(" "), "a:1 b:1 c:1");
}

TEST(EventDispatcher, RespondersOutlivingTheirDispatcherLeaveItAlone)
{
    auto dispatcher = std::make_unique<EventDispatcher>();
    juce::StringArray log;
    RecordingResponder a(*dispatcher, log, "a", {1, 2});

    dispatcher.reset();

    // Destroying the dispatcher clears each responder's pointer to it, so the responder's later
    // destruction has nothing to unsubscribe from.
    EXPECT_EQ(a.getDispatcher(), nullptr);
}
