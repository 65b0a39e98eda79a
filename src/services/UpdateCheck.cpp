#include "services/UpdateCheck.h"

#include "services/LeadingInteger.h"
#include "services/PreferenceKeys.h"
#include "services/Preferences.h"
#include "services/Texts.h"
#include "shell/ActionEvent.h"
#include "shell/EventFactory.h"
#include "shell/MarkupEscape.h"

#include <limits>

UpdateCheck::UpdateCheck(ServiceProvider& serviceProvider, EventFactory& eventFactory,
                         WorkerHandler& workerHandler, Preferences& preferencesToUse,
                         const juce::String& connectUrl, const ConnectWaits& connectWaits, Clock clockToUse)
    : WebThread(serviceProvider, eventFactory, workerHandler, "UpdateCheck", connectUrl, connectWaits),
      preferences(preferencesToUse), events(eventFactory), clock(std::move(clockToUse)),
      lastMessage(preferences.read(PreferenceKeys::LastUpdateCheckMessage))
{
}

UpdateCheck::~UpdateCheck()
{
    stop(std::numeric_limits<int>::max());
}

bool UpdateCheck::startOnce()
{
    if (started)
        return false;

    started = true;
    start();
    return true;
}

juce::String UpdateCheck::getLastMessage() const
{
    const std::scoped_lock lock(messageLock);
    return lastMessage;
}

bool UpdateCheck::isDue(juce::int64 now, juce::int64 lastCheck, bool lastCheckWorked)
{
    // Compared this way round, no stored value can overflow the difference; a time in the future
    // waits until the clock has passed it by the limit.
    return lastCheck <= now - (lastCheckWorked ? waitAfterSuccessSeconds : waitAfterFailureSeconds);
}

juce::int64 UpdateCheck::currentSeconds()
{
    return juce::Time::currentTimeMillis() / 1000;
}

void UpdateCheck::job()
{
    writeFailureReported = false;
    const auto lastCheck = parseLeadingInteger(preferences.read(PreferenceKeys::LastUpdateCheck));
    const bool lastCheckWorked = preferences.read(PreferenceKeys::LastUpdateCheckWorked) == "Y";
    const auto now = clock();

    if (!isDue(now, lastCheck, lastCheckWorked))
        return;

    store(PreferenceKeys::LastUpdateCheck, juce::String(now));
    const auto result = request("check_for_update", {});

    if (result.status == Result::stopped)
        return;

    store(PreferenceKeys::LastUpdateCheckWorked, result.status == Result::success ? "Y" : "N");

    if (result.status == Result::success && result.message != getLastMessage() && !shouldStop())
        takeMessage(result.message);
}

void UpdateCheck::store(const PreferenceKey& key, const juce::String& value)
{
    const auto written = preferences.write(key, value);

    // One report per check: the causes of a failed write rarely go away between writes. The dialog makes the
    // first line its title, too short for a path: the store's words, with the path and the reason, follow it,
    // shown whole (a path's brackets are no markup).
    if (written.failed() && !writeFailureReported)
    {
        writeFailureReported = true;
        postMessage(Texts::getInstance().preferencesNotSaved.getText() + "\n" +
                    MarkupEscape::escape(written.getErrorMessage()));
    }
}

void UpdateCheck::takeMessage(const juce::String& message)
{
    {
        const std::scoped_lock lock(messageLock);
        lastMessage = message;
    }

    store(PreferenceKeys::LastUpdateCheckMessage, message);
    events.post(ActionEvent(newMessageId));
}
