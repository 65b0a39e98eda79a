/*
 * Shows and hides notifications on the message domain's show and hide events. Each show asks
 * create() for the handler registered under the number. Every change re-sorts the shown list by
 * priority and then tells the listeners.
 */
#include "shell/Notifications.h"

#include <algorithm>

Notifications::Notifications(ServiceProvider& serviceProvider)
    : ServiceProviderCarrier(&serviceProvider), EventResponder(serviceProvider, ServiceDomain::message)
{
    subscribe(showId);
    subscribe(hideId);
}

Notifications::~Notifications()
{
    // Destroys the shown notifications from the last to the first.
    while (!active.empty())
        active.pop_back();
}

void Notifications::handleEvent(const Event& event)
{
    if (event.getId() == showId)
        show(event.intValue());
    else if (event.getId() == hideId)
        hide(event.intValue());
}

std::unique_ptr<Notification> Notifications::create(int32_t number)
{
    const auto found = handlers.find(number);
    // Null when no handler is registered for the number, and show() then adds nothing and tells no
    // one.
    return found == handlers.end() ? nullptr : found->second();
}

void Notifications::setHandler(int32_t number, Handler handler)
{
    jassert(handler != nullptr);
    // A later handler for the same number replaces the earlier one.
    handlers[number] = std::move(handler);
}

void Notifications::show(int32_t number)
{
    const auto shown = std::any_of(active.begin(), active.end(),
                                   [number](auto& notification) { return notification->number() == number; });
    // Showing a number that is already shown adds no second copy, but it still re-sorts and
    // notifies.
    if (!shown)
    {
        auto notification = create(number);
        if (notification == nullptr)
            return;
        active.push_back(std::move(notification));
    }

    sortAndNotify();
}

void Notifications::hide(int32_t number)
{
    const auto found =
        std::find_if(active.begin(), active.end(),
                     [number](auto& notification) { return notification->number() == number; });
    if (found == active.end())
        return;

    active.erase(found);
    sortAndNotify();
}

void Notifications::sortAndNotify()
{
    // A stable sort, so notifications of equal priority keep the order in which they were shown.
    std::stable_sort(active.begin(), active.end(),
                     [](auto& a, auto& b) { return a->priority() < b->priority(); });
    notify([](NotificationsListener& listener) { listener.notificationsChanged(); });
}
