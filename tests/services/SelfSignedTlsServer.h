#pragma once

#include <juce_core/juce_core.h>

// An openssl s_server on 127.0.0.1 with a freshly made self-signed certificate, which no client
// that verifies its peer may trust. Not running when the openssl tool is missing.
class SelfSignedTlsServer
{
public:
    SelfSignedTlsServer();
    ~SelfSignedTlsServer();

    bool isRunning() const { return running; }
    juce::String getUrl() const;

private:
    bool makeCertificate();
    bool startServer();

    juce::TemporaryFile folder;
    juce::ChildProcess server;
    int port = 0;
    bool running = false;
};
