#pragma once

#include "services/ConnectWaits.h"
#include "services/Texts.h"
#include "shell/EventDispatcher.h"
#include "shell/EventFactory.h"
#include "shell/ImmediateTaskQueue.h"
#include "shell/RecordingResponder.h"
#include "shell/ServiceProvider.h"
#include "shell/WorkerHandler.h"
#include "support/TimeScale.h"

#include <gtest/gtest.h>

// The instance parts a connect worker needs: registry, worker handler, and the instance-wide event
// factory, whose events are delivered at once and logged as "event:<id>[:text]".
class ConnectWorkerFixture : public ::testing::Test
{
protected:
    ConnectWorkerFixture()
    {
        if (!Texts::getInstance().isInitialised())
            Texts::getInstance().initialise({}, false);

        queue.addSource(events);
    }

    // Short waits, so that every retry path runs in milliseconds.
    static ConnectWaits quickWaits()
    {
        ConnectWaits waits;
        waits.noConnectionMs = 5;
        waits.incompleteMs = 5;
        waits.damagedMs = 5;
        waits.unknownStatusMs = 5;
        waits.holdMs = 5;
        waits.connectionTimeoutMs = stretched(5000);
        return waits;
    }

    template <typename WorkerType>
    static bool waitUntilEnded(const WorkerType& worker)
    {
        for (int i = 0; i < stretched(20000) && worker.isRunning(); ++i)
            juce::Thread::sleep(1);
        return !worker.isRunning();
    }

    ServiceProvider provider;
    EventDispatcher dispatcher;
    juce::StringArray log;
    RecordingResponder responder{dispatcher, log, "event", {2, 8}};
    EventFactory events{dispatcher};
    ImmediateTaskQueue queue{2};
    WorkerHandler handler{provider};
};
