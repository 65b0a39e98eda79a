/*
 * Copies the trigger's settings state into its published atomic settings: all values once at
 * construction, then each setting through its own listener, which stores every new value into the
 * matching atomic field.
 */
#include "audio/AudioTriggerSettingsFeed.h"

#include "audio/AudioTriggerProcessor.h"
#include "document/AudioTriggerState.h"

AudioTriggerSettingsFeed::AudioTriggerSettingsFeed(AudioTriggerState& settings,
                                                   AudioTriggerProcessor& trigger)
{
    auto& published = trigger.getPublishedSettings();
    // The full store comes before any listener exists, so the trigger starts with every current
    // value.
    published.store(read(settings));
    follow(settings.active, published.active);
    follow(settings.useSidechain, published.useSidechain);
    follow(settings.hpCutoff, published.hpCutoff);
    follow(settings.lpCutoff, published.lpCutoff);
    follow(settings.threshold, published.threshold);
    follow(settings.detail, published.detail);
    follow(settings.delay, published.delay);
    follow(settings.algorithm, published.algorithm);
    follow(settings.midiOutNote, published.midiOutNote);
}

AudioTriggerSettingsFeed::~AudioTriggerSettingsFeed() = default;

AudioTriggerSettings AudioTriggerSettingsFeed::read(AudioTriggerState const& settings)
{
    AudioTriggerSettings values;
    values.active = settings.active.getValue();
    values.useSidechain = settings.useSidechain.getValue();
    values.hpCutoff = settings.hpCutoff.getValue();
    values.lpCutoff = settings.lpCutoff.getValue();
    values.threshold = settings.threshold.getValue();
    values.detail = settings.detail.getValue();
    values.delay = settings.delay.getValue();
    values.algorithm = settings.algorithm.getValue();
    values.midiOutNote = settings.midiOutNote.getValue();
    return values;
}

template <class State, class Value>
void AudioTriggerSettingsFeed::follow(State& state, std::atomic<Value>& value)
{
    // The listener keeps references to state and value, which must outlive it; it lives in
    // listeners and goes with the feed. Relaxed stores order nothing between fields, so a slice
    // may see some fields of a change before others.
    listeners.push_back(
        state.createAdapterListener(false, [&state, &value](ValueAdapter&)
                                    { value.store(state.getValue(), std::memory_order_relaxed); }));
}
