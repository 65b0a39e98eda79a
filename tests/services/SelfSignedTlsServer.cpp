/*
 * Starts a throwaway HTTPS endpoint for tests by running the openssl command-line tool twice. The
 * constructor creates the temporary folder, has openssl write key.pem and cert.pem into it, picks
 * a free port, launches s_server on that port and polls until it accepts connections. Each step
 * short-circuits the next, so running is true only when all of them succeeded. The destructor
 * kills the server process, if it is still alive, before removing the folder with the key and
 * certificate.
 */
#include "services/SelfSignedTlsServer.h"
#include "support/TimeScale.h"

namespace
{
// Passing 0 as the stream flags captures none of the tool's output. Success needs a start, an exit
// within the stretched 30000 ms timeout, and exit code 0.
bool runToEnd(juce::ChildProcess& process, const juce::StringArray& arguments)
{
    return process.start(arguments, 0) && process.waitForProcessToFinish(stretched(30000)) &&
           process.getExitCode() == 0;
}

// Listening on port 0 lets the system choose a port. The probe closes on return, so the port is
// only likely to be free when s_server binds it; 0 reports failure.
int findFreePort()
{
    juce::StreamingSocket probe;
    return probe.createListener(0, "127.0.0.1") ? probe.getBoundPort() : 0;
}

// Makes up to stretched(100) attempts, each with a 100 ms connect timeout followed by a 50 ms
// pause.
bool waitUntilListening(int port)
{
    for (int i = 0; i < stretched(100); ++i)
    {
        if (juce::StreamingSocket socket; socket.connect("127.0.0.1", port, 100))
            return true;

        juce::Thread::sleep(50);
    }

    return false;
}
} // namespace

SelfSignedTlsServer::SelfSignedTlsServer()
{
    running = folder.getFile().createDirectory().wasOk() && makeCertificate() && startServer();
}

SelfSignedTlsServer::~SelfSignedTlsServer()
{
    if (server.isRunning())
        server.kill();

    folder.getFile().deleteRecursively();
}

juce::String SelfSignedTlsServer::getUrl() const
{
    return "https://127.0.0.1:" + juce::String(port) + "/connect_2022/v1.py";
}

bool SelfSignedTlsServer::makeCertificate()
{
    juce::ChildProcess openssl;
    return runToEnd(openssl,
                    {"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                     "/CN=127.0.0.1", "-keyout", folder.getFile().getChildFile("key.pem").getFullPathName(),
                     "-out", folder.getFile().getChildFile("cert.pem").getFullPathName()});
}

// A zero port from findFreePort stops here without starting the server.
bool SelfSignedTlsServer::startServer()
{
    port = findFreePort();

    return port > 0 &&
           server.start({"openssl", "s_server", "-quiet", "-www", "-accept",
                         "127.0.0.1:" + juce::String(port), "-cert",
                         folder.getFile().getChildFile("cert.pem").getFullPathName(), "-key",
                         folder.getFile().getChildFile("key.pem").getFullPathName()},
                        0) &&
           waitUntilListening(port);
}
