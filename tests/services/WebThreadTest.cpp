/*
 * Checks WebThread's request loop against a local server. RequestingWebThread makes one
 * check_for_update request as its job and keeps the Result. run starts it and waits for it to end,
 * and stopDuringRequest stops it once the server has the request and times the stop. The tests
 * cover the posted fields and body, four attempts for each failed outcome, an immediate end on an
 * Error reply, and HOLD followed by get_request with a fresh retry budget. They also cover ignored
 * redirects, oversized replies, addresses that are not https, untrusted certificates, and stopping
 * during a hold wait or a stalled transfer.
 */
#include "services/WebThread.h"

#include "services/ConnectReplies.h"
#include "services/ConnectWorkerFixture.h"
#include "services/FakeConnectServer.h"
#include "services/SelfSignedTlsServer.h"
#include "support/TimeScale.h"

#include <optional>

namespace
{
using Response = FakeConnectServer::Response;

// Runs one request on its own thread and keeps the result.
class RequestingWebThread : public WebThread
{
public:
    RequestingWebThread(ServiceProvider& serviceProvider, EventFactory& eventFactory,
                        WorkerHandler& workerHandler, const juce::String& url,
                        const ConnectWaits& connectWaits)
        : WebThread(serviceProvider, eventFactory, workerHandler, "UpdateCheck", url, connectWaits)
    {
    }

    // Stays empty unless job returns; both helpers supply their own Result when it is empty.
    std::optional<Result> result;

protected:
    void job() override { result = request("check_for_update", {}); }
};

class WebThreadTest : public ConnectWorkerFixture
{
protected:
    WebThread::Result run(const juce::String& url, const ConnectWaits& waits = quickWaits())
    {
        RequestingWebThread worker(provider, events, handler, url, waits);
        worker.start();
        EXPECT_TRUE(waitUntilEnded(worker));
        // A worker that ended without a result reads as stopped, with "no result" as its text.
        return worker.result.value_or(WebThread::Result{WebThread::Result::stopped, "no result"});
    }

    // Stops the request once the server has seen it; the stop must end it at once.
    WebThread::Result stopDuringRequest(FakeConnectServer& server, const ConnectWaits& waits)
    {
        RequestingWebThread worker(provider, events, handler, server.getUrl(), waits);
        worker.start();
        EXPECT_TRUE(server.waitForRequests(1, 5000));
        juce::Thread::sleep(50);
        const auto stopStart = juce::Time::getMillisecondCounter();

        // The stop must succeed within stretched(3000) and take less than stretched(2000).
        EXPECT_TRUE(worker.stop(stretched(3000)));
        EXPECT_LT(juce::Time::getMillisecondCounter() - stopStart,
                  static_cast<juce::uint32>(stretched(2000)));
        // The fallback here is failed, so a missing result cannot pass as stopped.
        return worker.result.value_or(WebThread::Result{WebThread::Result::failed, "no result"});
    }

    static Response reply(const juce::String& replyText) { return {ConnectReplies::body(replyText)}; }

    // The shared instance supplies the error texts the tests expect as messages.
    Texts& texts = Texts::getInstance();
};
} // namespace

TEST_F(WebThreadTest, PostsTheRequestFieldsAndReturnsTheAnswer)
{
    FakeConnectServer server({reply("OK\nVersion 2.1 is out")});

    const auto result = run(server.getUrl());

    EXPECT_EQ(result.status, WebThread::Result::success);
    EXPECT_EQ(result.message, "Version 2.1 is out");

    const auto requests = server.getRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].requestLine, "POST /connect_2022/v1.py HTTP/1.1");
    // Two form fields only. The request text is the JSON body with CR LF line ends and a two-space
    // indent.
    EXPECT_EQ(requests[0].fields.getAllKeys(), juce::StringArray({"crc1", "data2"}));
    EXPECT_EQ(requests[0].fields["crc1"], "KQ5Eg_KevYYYoxu3rlYR8A");
    EXPECT_EQ(requests[0].requestText, "{\r\n  \"action\": \"check_for_update\"\r\n}");
}

TEST_F(WebThreadTest, EveryFailedOutcomeIsTriedFourTimesThenGivesUpWithItsText)
{
    const auto good = ConnectReplies::body("OK\nfine");
    // The server's one response serves every attempt. An empty body, a body cut before its line
    // feed, and a 404 page give the timeout text. An extra trailing line feed gives the broken
    // text. A lowercase ok or a CR before the line feed gives the protocol error text.
    const std::vector<std::tuple<const char*, Response, juce::String>> cases{
        {"incomplete", Response{""}, texts.errorInternetConnectionTimeout.getText()},
        {"no line feed", Response{good.upToFirstOccurrenceOf("\n", false, false)},
         texts.errorInternetConnectionTimeout.getText()},
        {"damaged", Response{good + "\n"}, texts.errorInternetConnectionBroken.getText()},
        {"error page", Response{"<html>Not Found</html>", "404 Not Found"},
         texts.errorInternetConnectionTimeout.getText()},
        {"unknown status", reply("ok\nfine"), texts.errorInternetProtocolError.getText()},
        {"carriage return", reply("OK\r\nfine"), texts.errorInternetProtocolError.getText()}};

    for (const auto& [name, response, giveUpText] : cases)
    {
        FakeConnectServer server({response});

        const auto result = run(server.getUrl());

        EXPECT_EQ(result.status, WebThread::Result::failed) << name;
        EXPECT_EQ(result.message, giveUpText) << name;
        EXPECT_TRUE(giveUpText.isNotEmpty()) << name;
        // Four requests: the first and three retries.
        EXPECT_EQ(server.countRequests(), 4) << name;
    }
}

TEST_F(WebThreadTest, NoServerMeansNoConnectionAfterFourAttempts)
{
    // The server is destroyed at the end of this block, so nothing is listening at its address
    // when run connects.
    juce::String url;
    {
        FakeConnectServer gone({reply("OK")});
        url = gone.getUrl();
    }

    const auto result = run(url);

    EXPECT_EQ(result.status, WebThread::Result::failed);
    EXPECT_EQ(result.message, texts.errorInternetNoConnection.getText());
}

TEST_F(WebThreadTest, AnErrorAnswerEndsAtOnceWithTheServiceText)
{
    FakeConnectServer server({reply("Error\nNo such product")});

    const auto result = run(server.getUrl());

    EXPECT_EQ(result.status, WebThread::Result::failed);
    EXPECT_EQ(result.message, texts.errorInternetServerError.format({{"serverResponse", "No such product"}}));
    EXPECT_TRUE(result.message.contains("No such product"));
    // One request: an Error answer is not retried.
    EXPECT_EQ(server.countRequests(), 1);
}

TEST_F(WebThreadTest, AFailedAttemptIsRetriedUntilAnAnswerComes)
{
    // Served in order: an empty body, then a lowercase ok, then OK with no message line. The third
    // attempt succeeds with an empty message.
    FakeConnectServer server({Response{""}, reply("ok"), reply("OK")});

    const auto result = run(server.getUrl());

    EXPECT_EQ(result.status, WebThread::Result::success);
    EXPECT_EQ(result.message, "");
    EXPECT_EQ(server.countRequests(), 3);
}

TEST_F(WebThreadTest, HoldIsFollowedByGetRequestWithAFullRetryBudget)
{
    const Response bad{""};
    // Three failures and then HOLD use up the four attempts of check_for_update. Three failures
    // and a success follow on get_request, so eight requests are possible only because the hold
    // phase gets a fresh budget of four.
    FakeConnectServer server({bad, bad, bad, reply("HOLD\nr-42"), bad, bad, bad, reply("OK\nheld answer")});

    const auto result = run(server.getUrl());

    EXPECT_EQ(result.status, WebThread::Result::success);
    EXPECT_EQ(result.message, "held answer");

    const auto requests = server.getRequests();
    ASSERT_EQ(requests.size(), 8u);
    EXPECT_EQ(requests[3].fields["crc1"], "KQ5Eg_KevYYYoxu3rlYR8A");
    // The follow-up names the id from the HOLD reply, r-42, and every retry repeats the same body.
    EXPECT_EQ(requests[4].requestText,
              "{\r\n  \"action\": \"get_request\",\r\n  \"request_id\": \"r-42\"\r\n}");
    EXPECT_EQ(requests[4].fields["crc1"], "usPnm44DMgIE0cZv9rNHcA");
    EXPECT_EQ(requests[7].requestText, requests[4].requestText);
}

TEST_F(WebThreadTest, EndlessHoldGivesUpAfterTheLastHoldRound)
{
    FakeConnectServer server({reply("HOLD\nr-1")});
    auto waits = quickWaits();
    // One HOLD reply answers every request: the first request and three hold rounds make four
    // requests, then it gives up with the timeout text.
    waits.maxHoldRounds = 3;

    const auto result = run(server.getUrl(), waits);

    EXPECT_EQ(result.status, WebThread::Result::failed);
    EXPECT_EQ(result.message, texts.errorInternetConnectionTimeout.getText());
    EXPECT_EQ(server.countRequests(), 4);
}

TEST_F(WebThreadTest, ARedirectIsNotFollowed)
{
    FakeConnectServer target({reply("OK\nforged")});
    // The 302 counts as a failed attempt four times, and the Location target is never contacted.
    FakeConnectServer server({Response{"", "302 Found", "Location: " + target.getUrl() + "\r\n"}});

    const auto result = run(server.getUrl());

    EXPECT_EQ(result.status, WebThread::Result::failed);
    EXPECT_EQ(server.countRequests(), 4);
    EXPECT_EQ(target.countRequests(), 0);
}

TEST_F(WebThreadTest, OversizedRepliesAreDamaged)
{
    // 3 << 20 is 3,145,728 characters of body, which counts as a broken reply.
    FakeConnectServer server({Response{juce::String::repeatedString("a", 3 << 20)}});

    const auto result = run(server.getUrl());

    EXPECT_EQ(result.status, WebThread::Result::failed);
    EXPECT_EQ(result.message, texts.errorInternetConnectionBroken.getText());
}

TEST_F(WebThreadTest, AddressesOtherThanHttpsOrLoopbackAreNeverOpened)
{
    // An ftp address ends as no connection without contacting anything.
    const auto result = run("ftp://127.0.0.1:1/connect_2022/v1.py");

    EXPECT_EQ(result.status, WebThread::Result::failed);
    EXPECT_EQ(result.message, texts.errorInternetNoConnection.getText());
}

TEST_F(WebThreadTest, StoppingDuringTheHoldWaitEndsTheRequestAtOnce)
{
    FakeConnectServer server({reply("HOLD\nr-42")});
    auto waits = quickWaits();
    // The hold wait is far longer than the stop limits, so only the stop can end the wait.
    waits.holdMs = stretched(10000);

    const auto result = stopDuringRequest(server, waits);

    EXPECT_EQ(result.status, WebThread::Result::stopped);
    EXPECT_EQ(result.message, "");
    // The stopped worker never sends the get_request follow-up.
    EXPECT_EQ(server.countRequests(), 1);
}

TEST_F(WebThreadTest, StoppingDuringAStalledTransferEndsTheRequestAtOnce)
{
    // The server takes the request and never answers; the stop alone must end the stalled
    // transfer.
    FakeConnectServer server({Response{"", "200 OK", "", true}});

    EXPECT_EQ(stopDuringRequest(server, quickWaits()).status, WebThread::Result::stopped);
}

TEST_F(WebThreadTest, AnHttpsPeerWithoutATrustedCertificateIsRefused)
{
    SelfSignedTlsServer server;
    if (!server.isRunning())
        GTEST_SKIP() << "no openssl tool to run a TLS server";
    const auto start = juce::Time::getMillisecondCounter();

    const auto result = run(server.getUrl());

    // The handshake fails at once. A client that accepted this peer would send its request, which the
    // server never answers: each of the four attempts would wait out the stall limit, 5 s at full speed.
    EXPECT_EQ(result.status, WebThread::Result::failed);
    EXPECT_EQ(result.message, texts.errorInternetNoConnection.getText());
    EXPECT_LT(juce::Time::getMillisecondCounter() - start, static_cast<juce::uint32>(stretched(4000)));
}
