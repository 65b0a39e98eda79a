#pragma once

#include "shell/Notifications.h"

// The product's notifications: it registers no handler, so nothing is shown until one is added.
class ProductNotifications : public Notifications
{
public:
    using Notifications::Notifications;
    ~ProductNotifications() override;
};
