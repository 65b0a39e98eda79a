#pragma once

#include "shell/AbstractBroadcaster.h"
#include "shell/EventResponder.h"
#include "shell/Notification.h"
#include "shell/NotificationsListener.h"
#include "shell/Service.h"
#include "shell/ServiceProviderCarrier.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

// The notifications shown on top of the editor: event 9 shows the notification whose number the event
// carries, event 10 hides it. Handlers make the notifications; the shown ones are kept by priority.
class Notifications : public ServiceProviderCarrier,
                      public EventResponder,
                      public AbstractBroadcaster<NotificationsListener>,
                      public Service
{
public:
    TOVREL_SERVICE_INTERFACE(Notifications)

    static constexpr EventId showId = 9;
    static constexpr EventId hideId = 10;

    using Handler = std::function<std::unique_ptr<Notification>()>;

    explicit Notifications(ServiceProvider& serviceProvider);
    ~Notifications() override;

    void handleEvent(const Event& event) override;
    virtual std::unique_ptr<Notification> create(int32_t number);

    void setHandler(int32_t number, Handler handler);
    void show(int32_t number);
    void hide(int32_t number);

    const std::vector<std::unique_ptr<Notification>>& getActive() const noexcept { return active; }

private:
    std::unordered_map<int32_t, Handler> handlers;
    std::vector<std::unique_ptr<Notification>> active;

    void sortAndNotify();
};
