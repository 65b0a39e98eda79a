#pragma once

// Told after every change of the shown notifications.
class NotificationsListener
{
public:
    virtual ~NotificationsListener() = default;
    virtual void notificationsChanged() = 0;
};
