/*
 * Opens an address in the system browser and reports when that fails. On Linux and BSD a shell
 * tries three openers in turn. Each started shell is kept with its failure callback, and a timer
 * polls it until it exits. Elsewhere JUCE's launcher is asked directly and failure is reported at
 * once.
 */
#include "ui/services/BrowserLauncher.h"

namespace
{
// The poll interval while any launch is still running; the timer stops once none is left.
constexpr int pollMilliseconds = 100;
} // namespace

BrowserLauncher::~BrowserLauncher()
{
    stopTimer();
}

void BrowserLauncher::launch(juce::URL const& address, FailureCallback onFailure)
{
#if JUCE_LINUX || JUCE_BSD
    // The openers JUCE tries, with the address as an argument of its own rather than inside a command line.
    auto opener = std::make_unique<juce::ChildProcess>();
    // "sh" becomes $0 and the address becomes $1, so the shell never reads the address as command
    // text.
    if (!opener->start(juce::StringArray{"/bin/sh", "-c",
                                         "xdg-open \"$1\" || x-www-browser \"$1\" || sensible-browser \"$1\"",
                                         "sh", address.toString(true)},
                       0))
    {
        if (onFailure)
            onFailure();
        return;
    }
    launches.push_back({std::move(opener), std::move(onFailure)});
    startTimer(pollMilliseconds);
#else
    if (!address.launchInDefaultBrowser() && onFailure)
        onFailure();
#endif
}

void BrowserLauncher::timerCallback()
{
    std::vector<FailureCallback> failed;
    auto const finished = std::remove_if(launches.begin(), launches.end(),
                                         [&](Launch& launch)
                                         {
                                             if (launch.opener->isRunning())
                                                 return false;
                                             // Non-zero only when the last opener tried also
                                             // failed, since the || chain stops at the first
                                             // success.
                                             if (launch.opener->getExitCode() != 0)
                                                 failed.push_back(std::move(launch.onFailure));
                                             return true;
                                         });
    launches.erase(finished, launches.end());
    // Stopping before the callbacks run lets a callback's own launch restart the timer.
    if (launches.empty())
        stopTimer();
    // Last, as a callback may open a dialog or launch again.
    for (auto const& onFailure : failed)
        if (onFailure)
            onFailure();
}
