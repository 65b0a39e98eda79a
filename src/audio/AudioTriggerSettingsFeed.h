#pragma once

#include "audio/AudioTriggerSettings.h"

#include <memory>
#include <vector>

class AudioTriggerProcessor;
class AudioTriggerState;
class StateListener;

// Hands the audio trigger its settings whenever one of the instance's trigger settings changes, and
// once at once.
class AudioTriggerSettingsFeed
{
public:
    AudioTriggerSettingsFeed(AudioTriggerState& settings, AudioTriggerProcessor& trigger);
    ~AudioTriggerSettingsFeed();

    static AudioTriggerSettings read(AudioTriggerState const& settings);

private:
    void apply();

    AudioTriggerState& state;
    AudioTriggerProcessor& trigger;
    std::vector<std::unique_ptr<StateListener>> listeners;
};
