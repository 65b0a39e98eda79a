/*
 * Tests Notifications, which creates a notification from the handler registered for a number when
 * that number is shown, keeps the active ones ordered, and tells its listeners of each change.
 * Show and hide arrive either as direct calls or as events through the dispatcher. That dispatcher
 * is registered in the message domain before Notifications is made from the provider, and each
 * handler counts its calls so tests can see when a notification was built.
 */
#include "shell/Notifications.h"
#include "shell/EventDispatcher.h"
#include "shell/IntEvent.h"
#include "shell/ServiceProvider.h"
#include "shell/StringEvent.h"

#include <gtest/gtest.h>

namespace
{
class NumberedNotification : public Notification
{
public:
    NumberedNotification(int32_t notificationNumber, int32_t notificationPriority)
        : numberValue(notificationNumber), priorityValue(notificationPriority)
    {
    }

    int32_t number() const override { return numberValue; }
    int32_t priority() const override { return priorityValue; }

private:
    int32_t numberValue;
    int32_t priorityValue;
};

class ChangeCounter : public AbstractBroadcaster<NotificationsListener>::Listener
{
public:
    void notificationsChanged() override { ++changes; }
    int changes = 0;
};

class NotificationsTest : public ::testing::Test
{
protected:
    NotificationsTest()
    {
        provider.registerExternalService(ServiceDomain::message, AbstractEventDispatcher::interfaceName(),
                                         &dispatcher);
        notifications = std::make_unique<Notifications>(provider);
        // Pairs of number and priority; numbers 1 and 3 share a priority, so the order of showing
        // has to decide between them.
        const std::pair<int32_t, int32_t> prioritiesByNumber[] = {{0, 7}, {1, 5}, {2, 3}, {3, 5}};
        for (auto entry : prioritiesByNumber)
            notifications->setHandler(entry.first,
                                      [this, entry]
                                      {
                                          // Counts handler calls, so the tests can tell whether
                                          // showing a number built a new notification.
                                          ++created;
                                          return std::make_unique<NumberedNotification>(entry.first,
                                                                                        entry.second);
                                      });
        notifications->addListener(&listener);
    }

    juce::Array<int> shownNumbers() const
    {
        juce::Array<int> numbers;
        for (auto& notification : notifications->getActive())
            numbers.add(notification->number());
        return numbers;
    }

    ServiceProvider provider;
    EventDispatcher dispatcher;
    ChangeCounter listener;
    std::unique_ptr<Notifications> notifications;
    int created = 0;
};
} // namespace

TEST_F(NotificationsTest, ShownNotificationsAreOrderedByPriorityThenByShowing)
{
    for (auto number : {1, 2, 3})
        dispatcher.dispatch(IntEvent(Notifications::showId, number));

    // Number 2 has the lowest priority value and comes first; 1 and 3 tie and keep the order they
    // were shown in. Each show told the listener once.
    EXPECT_EQ(shownNumbers(), juce::Array<int>({2, 1, 3}));
    EXPECT_EQ(listener.changes, 3);

    dispatcher.dispatch(IntEvent(Notifications::hideId, 1));
    EXPECT_EQ(shownNumbers(), juce::Array<int>({2, 3}));
    EXPECT_EQ(listener.changes, 4);
}

TEST_F(NotificationsTest, ShowingAShownNumberCreatesNothingButTellsListeners)
{
    // The second show finds 2 already active: the handler is not called, yet listeners are told
    // again.
    notifications->show(2);
    notifications->show(2);

    EXPECT_EQ(created, 1);
    EXPECT_EQ(listener.changes, 2);
}

TEST_F(NotificationsTest, UnknownOrHiddenNumbersChangeNothingAndTellNobody)
{
    // 42 has no handler and 2 is not shown, so neither call changes the list or notifies anyone.
    notifications->show(42);
    notifications->hide(2);

    EXPECT_TRUE(notifications->getActive().empty());
    EXPECT_EQ(listener.changes, 0);
}

TEST_F(NotificationsTest, ShowEventWithoutAnIntegerShowsNumberZero)
{
    // A show event whose value is not an integer is taken as number 0.
    dispatcher.dispatch(StringEvent(Notifications::showId, "not a number"));

    EXPECT_EQ(shownNumbers(), juce::Array<int>({0}));
}
