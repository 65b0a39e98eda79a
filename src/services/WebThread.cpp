/*
 * Runs blocking exchanges with the connect service on the worker thread. request() loops: each
 * round opens a stream, reads the body, closes it and lets the codec classify the reply; ok and
 * error end the loop, hold switches to fetching the held answer, and other outcomes spend one
 * retry after a pause. The stream is shared with stop(), so it is created, cancelled and released
 * under transferLock.
 */
#include "services/WebThread.h"

#include "services/ConnectEndpoint.h"
#include "services/Texts.h"

#include <limits>

namespace
{
WebThread::Result stoppedResult()
{
    return {WebThread::Result::stopped, {}};
}
} // namespace

WebThread::WebThread(ServiceProvider& serviceProvider, EventFactory& eventFactory,
                     WorkerHandler& workerHandler, const juce::String& name,
                     const juce::String& endpointUrlToUse, const ConnectWaits& waitsToUse)
    : Worker(serviceProvider, eventFactory, workerHandler, name), endpointUrl(endpointUrlToUse),
      waits(waitsToUse)
{
}

WebThread::~WebThread()
{
    stop(std::numeric_limits<int>::max());
}

// With retryBudget 3, steady failures make four exchanges: three pauses bring the budget to 0, and
// the fourth failure returns giveUpText.
WebThread::Result WebThread::request(const juce::String& action, const UrlParameterMap& parameters)
{
    auto url = createRequestParameters(action, parameters);
    auto budget = retryBudget;
    auto holdRounds = 0;

    for (;;)
    {
        if (shouldStop())
            return stoppedResult();

        const auto reply = exchange(url);

        // Checked again after the exchange so that a stop which cancelled the transfer reports
        // stopped, not a connection failure.
        if (shouldStop())
            return stoppedResult();

        if (reply.outcome == ConnectReply::Outcome::ok)
            return {Result::success, reply.message};

        if (reply.outcome == ConnectReply::Outcome::error)
            return {Result::failed, Texts::getInstance().errorInternetServerError.format(
                                        {{"serverResponse", reply.message}})};

        if (reply.outcome == ConnectReply::Outcome::hold)
        {
            // Hold rounds are never reset, so at most maxHoldRounds waits pass before the timeout
            // text.
            if (++holdRounds > waits.maxHoldRounds)
                return {Result::failed, Texts::getInstance().errorInternetConnectionTimeout.getText()};

            // Only the fetch of the held answer is sent from now on, with a full retry budget.
            url = createRequestParameters("get_request", {{"request_id", reply.message}});
            budget = retryBudget;

            if (!pause(waits.holdMs))
                return stoppedResult();
            continue;
        }

        if (budget == 0)
            return {Result::failed, giveUpText(reply.outcome)};

        if (!pause(waitAfter(reply.outcome)))
            return stoppedResult();
        --budget;
    }
}

bool WebThread::stop(int timeoutMs)
{
    Worker::stop(0); // the job sees the request from here on
    // Cancelling unblocks a connect or read in progress, so the worker can end before the timed
    // stop waits for it.
    cancelTransfer();
    return Worker::stop(timeoutMs);
}

juce::URL WebThread::createRequestParameters(const juce::String& action,
                                             const UrlParameterMap& parameters) const
{
    return withUrlParameters(juce::URL(endpointUrl), ConnectCodec::createRequestFields(action, parameters),
                             {}, {});
}

ConnectReply WebThread::exchange(const juce::URL& url)
{
    if (!openTransfer(url))
    {
        closeTransfer();
        return {ConnectReply::Outcome::noConnection, {}};
    }

    const auto body = readTransfer();
    closeTransfer();
    return ConnectCodec::parseReply(body);
}

bool WebThread::openTransfer(const juce::URL& url)
{
    // A URL the endpoint refuses counts as no connection.
    if (!ConnectEndpoint::isPermitted(url.toString(false)))
        return false;

    juce::WebInputStream* stream = nullptr;
    {
        const std::scoped_lock lock(transferLock);

        // Checked under the lock: a stop that has already cancelled found no stream, and one
        // created now would never be cancelled.
        if (shouldStop())
            return false;

        // No redirects: one could lead to plain http.
        transfer = std::make_unique<juce::WebInputStream>(url, true);
        transfer->withConnectionTimeout(waits.connectionTimeoutMs).withNumRedirectsToFollow(0);
        stream = transfer.get();
    }

    // Connects outside the lock, so cancelTransfer can take it and cancel this stream while it
    // blocks.
    return stream->connect(nullptr) && !stream->isError();
}

juce::MemoryBlock WebThread::readTransfer()
{
    juce::MemoryOutputStream body;
    char chunk[8192];
    const auto started = juce::Time::getMillisecondCounter();

    // One byte beyond the limit is enough to tell the codec that the reply is too large.
    while (!shouldStop() && body.getDataSize() <= ConnectCodec::maxReplyBytes)
    {
        // The unsigned difference of millisecond counters stays right across their wraparound; a
        // timeout yields an empty body, not a partial one.
        if (juce::Time::getMillisecondCounter() - started >
            static_cast<juce::uint32>(waits.transferTimeoutMs))
            return {};

        const auto count = transfer->read(chunk, sizeof(chunk));

        if (count <= 0)
            break;

        body.write(chunk, static_cast<size_t>(count));
    }

    return body.getMemoryBlock();
}

void WebThread::closeTransfer()
{
    // Moved out under the lock and destroyed after it is released, so destruction never holds up
    // cancelTransfer.
    std::unique_ptr<juce::WebInputStream> finished;
    {
        const std::scoped_lock lock(transferLock);
        finished = std::move(transfer);
    }
}

void WebThread::cancelTransfer()
{
    const std::scoped_lock lock(transferLock);

    if (transfer != nullptr)
        transfer->cancel();
}

int WebThread::waitAfter(ConnectReply::Outcome outcome) const
{
    if (outcome == ConnectReply::Outcome::noConnection)
        return waits.noConnectionMs;
    if (outcome == ConnectReply::Outcome::incomplete)
        return waits.incompleteMs;
    if (outcome == ConnectReply::Outcome::damaged)
        return waits.damagedMs;
    // Any other outcome gets the unknown-status wait.
    return waits.unknownStatusMs;
}

juce::String WebThread::giveUpText(ConnectReply::Outcome outcome)
{
    auto& texts = Texts::getInstance();

    if (outcome == ConnectReply::Outcome::noConnection)
        return texts.errorInternetNoConnection.getText();
    if (outcome == ConnectReply::Outcome::incomplete)
        return texts.errorInternetConnectionTimeout.getText();
    if (outcome == ConnectReply::Outcome::damaged)
        return texts.errorInternetConnectionBroken.getText();
    return texts.errorInternetProtocolError.getText();
}
