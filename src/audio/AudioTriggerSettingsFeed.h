#pragma once

#include "audio/AudioTriggerSettings.h"

#include <atomic>
#include <memory>
#include <vector>

class AudioTriggerProcessor;
class AudioTriggerState;
class StateListener;

// Hands the audio trigger its settings once at once and then each one that changes, on the thread that
// changes it (which alone may read it then); the trigger takes them at its next slice.
class AudioTriggerSettingsFeed
{
public:
    AudioTriggerSettingsFeed(AudioTriggerState& settings, AudioTriggerProcessor& trigger);
    ~AudioTriggerSettingsFeed();

    static AudioTriggerSettings read(AudioTriggerState const& settings);

private:
    template <class State, class Value>
    void follow(State& state, std::atomic<Value>& value);

    std::vector<std::unique_ptr<StateListener>> listeners;
};
