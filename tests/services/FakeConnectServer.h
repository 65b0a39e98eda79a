#pragma once

#include <juce_core/juce_core.h>

#include <mutex>
#include <vector>

// A plain HTTP server on 127.0.0.1 that stands in for the connect service in tests. It answers
// each request with the next scripted response (the last one repeats) and records what it got.
class FakeConnectServer : private juce::Thread
{
public:
    struct Response
    {
        Response(juce::String bodyText, juce::String statusLine = "200 OK", juce::String headerLines = {},
                 bool stallConnection = false)
            : body(std::move(bodyText)), status(std::move(statusLine)), extraHeaders(std::move(headerLines)),
              stall(stallConnection)
        {
        }

        juce::String body;
        juce::String status;
        juce::String extraHeaders; // each line ending in "\r\n"
        bool stall;                // keep the connection open without answering
    };

    struct Request
    {
        juce::String requestLine;
        juce::StringPairArray fields; // the form fields of the body
        juce::String requestText;     // the JSON text carried by "data2"
    };

    explicit FakeConnectServer(std::vector<Response> responses);
    ~FakeConnectServer() override;

    // The connect address on this server.
    juce::String getUrl() const;

    std::vector<Request> getRequests() const;
    int countRequests() const;

    // Waits until the server has received `count` requests; false when the time ran out.
    bool waitForRequests(int count, int timeoutMs) const;

private:
    void run() override;
    void serve(juce::StreamingSocket& connection);
    void record(const juce::String& head, const juce::String& body);

    juce::StreamingSocket listener;
    juce::WaitableEvent released;
    const std::vector<Response> responses;

    mutable std::mutex lock;
    std::vector<Request> requests;
};
