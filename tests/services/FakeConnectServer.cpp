/*
 * Runs a one-thread HTTP server on a loopback port that serves one connection at a time. Each
 * request's head is read up to the blank line, "100 Continue" is sent when asked for, and the body
 * is read up to its Content-Length. The request is then recorded under the mutex, with its request
 * line, decoded form fields and inflated "data2" text. The reply is the scripted response at the
 * index of requests seen so far, and the last one repeats. A stalling response holds its thread on
 * the released event until the destructor signals it.
 */
#include "services/FakeConnectServer.h"

#include "services/ConnectReplies.h"
#include "support/TimeScale.h"

namespace
{
// Every wait for the socket to become ready uses this timeout.
int const ioTimeoutMs = stretched(5000);

// Reads up to the blank line that ends the head; anything read beyond it starts the body.
bool readHead(juce::StreamingSocket& connection, juce::String& head, juce::MemoryBlock& bodyStart)
{
    juce::MemoryOutputStream received;
    char buffer[4096];

    // The loop ends when no data arrives within the timeout, and then the head counts as unread.
    while (connection.waitUntilReady(true, ioTimeoutMs) == 1)
    {
        const auto count = connection.read(buffer, sizeof(buffer), false);

        if (count <= 0)
            return false;

        received.write(buffer, static_cast<size_t>(count));
        // The whole buffer is searched again each pass, so a terminator split across two reads is
        // still found.
        const auto text = received.toString();

        if (const auto end = text.indexOf("\r\n\r\n"); end >= 0)
        {
            head = text.substring(0, end);
            // +4 skips the CRLF CRLF itself; any bytes after it belong to the body.
            const auto headBytes = static_cast<size_t>(end + 4);
            bodyStart = juce::MemoryBlock(static_cast<const char*>(received.getData()) + headBytes,
                                          received.getDataSize() - headBytes);
            return true;
        }
    }

    return false;
}

// A head with no Content-Length gives 0, so no body is read beyond what came with the head.
int contentLengthOf(const juce::String& head)
{
    for (const auto& line : juce::StringArray::fromLines(head))
        if (line.startsWithIgnoreCase("Content-Length:"))
            return line.fromFirstOccurrenceOf(":", false, false).trim().getIntValue();

    return 0;
}

// A write may send fewer bytes than asked, so the loop advances past what was sent. It stops
// without a report on an error or a timeout.
void writeText(juce::StreamingSocket& connection, const juce::String& text)
{
    const auto* data = text.toRawUTF8();
    auto remaining = static_cast<int>(text.getNumBytesAsUTF8());

    while (remaining > 0 && connection.waitUntilReady(false, ioTimeoutMs) == 1)
    {
        const auto written = connection.write(data, remaining);

        if (written <= 0)
            return;

        data += written;
        remaining -= written;
    }
}
} // namespace

FakeConnectServer::FakeConnectServer(std::vector<Response> scripted)
    : juce::Thread("FakeConnectServer"), responses(std::move(scripted))
{
    // serve indexes responses.size() - 1, which needs at least one response.
    jassert(!responses.empty());

    // Port 0 lets the system choose a free port, which getUrl reads back.
    if (!listener.createListener(0, "127.0.0.1"))
        throw std::runtime_error("no listening socket");

    startThread();
}

FakeConnectServer::~FakeConnectServer()
{
    // Order matters: flag the exit so run serves no further connection, free any stalled serve,
    // then close the listener so the blocking accept returns. Only then is the thread stopped.
    signalThreadShouldExit();
    released.signal();
    listener.close();
    stopThread(ioTimeoutMs);
}

juce::String FakeConnectServer::getUrl() const
{
    return "http://127.0.0.1:" + juce::String(listener.getBoundPort()) + "/connect_2022/v1.py";
}

std::vector<FakeConnectServer::Request> FakeConnectServer::getRequests() const
{
    const std::scoped_lock scoped(lock);
    return requests;
}

int FakeConnectServer::countRequests() const
{
    const std::scoped_lock scoped(lock);
    return static_cast<int>(requests.size());
}

bool FakeConnectServer::waitForRequests(int count, int timeoutMs) const
{
    // Polls every 5 ms until the count is reached or the stretched deadline passes.
    const auto end = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(stretched(timeoutMs));

    while (countRequests() < count)
    {
        if (juce::Time::getMillisecondCounter() > end)
            return false;

        juce::Thread::sleep(5);
    }

    return true;
}

void FakeConnectServer::run()
{
    while (!threadShouldExit())
    {
        std::unique_ptr<juce::StreamingSocket> connection(listener.waitForNextConnection());

        // The accept returns null once the listener is closed, and a connection arriving during
        // shutdown is dropped.
        if (connection != nullptr && !threadShouldExit())
            serve(*connection);
    }
}

void FakeConnectServer::serve(juce::StreamingSocket& connection)
{
    juce::String head;
    juce::MemoryBlock body;

    if (!readHead(connection, head, body))
        return;

    if (head.containsIgnoreCase("Expect: 100-continue"))
        writeText(connection, "HTTP/1.1 100 Continue\r\n\r\n");

    const auto length = static_cast<size_t>(contentLengthOf(head));
    char buffer[4096];

    // The body starts with whatever readHead read past the head.
    while (body.getSize() < length && connection.waitUntilReady(true, ioTimeoutMs) == 1)
    {
        const auto count = connection.read(buffer, sizeof(buffer), false);

        if (count <= 0)
            break;

        body.append(buffer, static_cast<size_t>(count));
    }

    // The index is taken before recording, so the first request gets responses[0]; with two
    // responses, the third and later requests all get responses[1].
    const auto index = static_cast<size_t>(countRequests());
    record(head, body.toString());
    const auto& response = responses[std::min(index, responses.size() - 1)];

    if (response.stall)
    {
        // Waits with no timeout until the destructor signals, leaving the client unanswered.
        released.wait(-1);
        return;
    }

    // Connection: close matches one request per connection. Each extra header line carries its own
    // CRLF, and the lone CRLF that follows ends the head.
    writeText(connection, "HTTP/1.1 " + response.status +
                              "\r\nContent-Length: " + juce::String(response.body.getNumBytesAsUTF8()) +
                              "\r\nConnection: close\r\n" + response.extraHeaders + "\r\n" + response.body);
}

void FakeConnectServer::record(const juce::String& head, const juce::String& body)
{
    Request request;
    request.requestLine = head.upToFirstOccurrenceOf("\r\n", false, false);

    // The body is read as URL-encoded form fields split at '&', with the name before the first '='
    // and the value after it.
    for (const auto& field : juce::StringArray::fromTokens(body, "&", {}))
        request.fields.set(juce::URL::removeEscapeChars(field.upToFirstOccurrenceOf("=", false, false)),
                           juce::URL::removeEscapeChars(field.fromFirstOccurrenceOf("=", false, false)));

    request.requestText = ConnectReplies::inflateField(request.fields["data2"]);

    // The lock covers only the shared list, not the parsing above.
    const std::scoped_lock scoped(lock);
    requests.push_back(request);
}
