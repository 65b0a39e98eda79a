#include "audio/AudioTriggerSettingsFeed.h"

#include "audio/AudioTriggerProcessor.h"
#include "document/AudioTriggerState.h"

AudioTriggerSettingsFeed::AudioTriggerSettingsFeed(AudioTriggerState& settings,
                                                   AudioTriggerProcessor& processor)
    : state(settings), trigger(processor)
{
    for (ValueAdapter* member : std::initializer_list<ValueAdapter*>{
             &state.active, &state.useSidechain, &state.hpCutoff, &state.lpCutoff, &state.threshold,
             &state.detail, &state.delay, &state.algorithm, &state.midiOutNote})
        listeners.push_back(member->createAdapterListener(false, [this](ValueAdapter&) { apply(); }));
    apply();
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

void AudioTriggerSettingsFeed::apply()
{
    trigger.setSettings(read(state));
}
