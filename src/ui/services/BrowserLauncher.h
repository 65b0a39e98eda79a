#pragma once

#include <juce_events/juce_events.h>

#include <functional>
#include <memory>
#include <vector>

// Hands addresses to the system's web browser and tells when the system could not open one. On Linux
// JUCE's launchInDefaultBrowser reports success as soon as its shell has started, even when no opener is
// installed, so there the opener runs as a child process whose exit status is watched.
class BrowserLauncher : private juce::Timer
{
public:
    using FailureCallback = std::function<void()>;

    ~BrowserLauncher() override;

    // Opens the address; onFailure runs later on the message thread, or at once, when the system could
    // not open it. A launch still running when the launcher goes is no longer watched.
    void launch(juce::URL const& address, FailureCallback onFailure);

private:
    struct Launch
    {
        std::unique_ptr<juce::ChildProcess> opener;
        FailureCallback onFailure;
    };

    void timerCallback() override;

    std::vector<Launch> launches;
};
