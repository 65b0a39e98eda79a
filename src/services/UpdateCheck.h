#pragma once

#include "services/WebThread.h"
#include "shell/Service.h"

#include <functional>
#include <mutex>

class Preferences;
class PreferenceKey;

// Asks the connect service for this product's update message, at most once per instance, when the
// editor first opens. Instances and runs of the host share a throttle through the preferences: two
// days after a check that worked, 30 minutes after one that did not. A new message is stored and
// announced with event 8; failures stay silent apart from the "N" they record.
class UpdateCheck : public WebThread, public Service
{
public:
    TOVREL_SERVICE_INTERFACE(UpdateCheck)

    static constexpr EventId newMessageId = 8;
    static constexpr juce::int64 waitAfterSuccessSeconds = 172800;
    static constexpr juce::int64 waitAfterFailureSeconds = 1800;

    using Clock = std::function<juce::int64()>; // seconds since 1970-01-01 00:00 UTC

    UpdateCheck(ServiceProvider& serviceProvider, EventFactory& eventFactory, WorkerHandler& workerHandler,
                Preferences& preferences, const juce::String& endpointUrl, const ConnectWaits& waits = {},
                Clock clock = currentSeconds);
    ~UpdateCheck() override;

    // Starts the check unless an earlier call did; answers whether it started it. Message thread.
    bool startOnce();
    bool isStarted() const noexcept { return started; }

    // The last message of the service; safe on any thread while the check replaces it.
    juce::String getLastMessage() const;

    // Whether a check is due at `now` after one that started at `lastCheck`: once the clock has passed
    // it by the limit, also when it lies in the future.
    static bool isDue(juce::int64 now, juce::int64 lastCheck, bool lastCheckWorked);

    static juce::int64 currentSeconds();

protected:
    void job() override;

private:
    void store(const PreferenceKey& key, const juce::String& value);
    void takeMessage(const juce::String& message);

    Preferences& preferences;
    EventFactory& events;
    const Clock clock;

    mutable std::mutex messageLock;
    juce::String lastMessage;

    bool started = false;
    bool writeFailureReported = false;
};
