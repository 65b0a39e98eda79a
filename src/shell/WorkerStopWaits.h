#pragma once

#include <juce_core/juce_core.h>

#include <functional>

// How long stopping workers waits, and how it sleeps between polls (tests inject a sleep that takes no time).
struct WorkerStopWaits
{
    int pollMs = 10;
    int commonWaitMs = 5000;
    int threadWaitMs = 30000;
    std::function<void(int)> sleep = [](int ms) { juce::Thread::sleep(ms); };
};
