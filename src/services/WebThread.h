#pragma once

#include "services/ConnectCodec.h"
#include "services/ConnectWaits.h"
#include "shell/Worker.h"

#include <mutex>

// A worker that talks to the connect service: it sends an action with its parameters, retries
// failed attempts a bounded number of times, follows the service's request to come back later
// ("HOLD") and gives up with a text of the text table. Every call blocks its worker thread; a stop
// request ends a wait or a transfer at once.
class WebThread : public Worker
{
public:
    struct Result
    {
        enum Status
        {
            success = 0,
            stopped = 1,
            failed = 2
        };

        Status status = failed;
        juce::String message; // the answer on success, a text for the user on failure
    };

    static constexpr int retryBudget = 3;

    WebThread(ServiceProvider& serviceProvider, EventFactory& eventFactory, WorkerHandler& workerHandler,
              const juce::String& name, const juce::String& endpointUrl, const ConnectWaits& waits = {});
    // Ends a job still running before the members it uses go.
    ~WebThread() override;

    virtual Result request(const juce::String& action, const UrlParameterMap& parameters);

    bool stop(int timeoutMs) override;

    const juce::String& getEndpointUrl() const noexcept { return endpointUrl; }

protected:
    // The endpoint with the request's two form fields as its parameters.
    juce::URL createRequestParameters(const juce::String& action, const UrlParameterMap& parameters) const;

private:
    ConnectReply exchange(const juce::URL& url);
    bool openTransfer(const juce::URL& url);
    juce::MemoryBlock readTransfer();
    void closeTransfer();
    void cancelTransfer();

    int waitAfter(ConnectReply::Outcome outcome) const;
    static juce::String giveUpText(ConnectReply::Outcome outcome);

    const juce::String endpointUrl;
    const ConnectWaits waits;

    std::mutex transferLock;
    std::unique_ptr<juce::WebInputStream> transfer;
};
