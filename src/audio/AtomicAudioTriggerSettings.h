#pragma once

#include "audio/AudioTriggerSettings.h"

#include <atomic>

// The trigger settings as any thread publishes them and the audio thread takes them, without locks.
// Each value is handed over on its own, by the thread that changes it: a slice may see one change of
// several made at once, never a torn value.
struct AtomicAudioTriggerSettings
{
    AtomicAudioTriggerSettings() { store({}); }

    void store(const AudioTriggerSettings& settings)
    {
        active.store(settings.active, std::memory_order_relaxed);
        useSidechain.store(settings.useSidechain, std::memory_order_relaxed);
        hpCutoff.store(settings.hpCutoff, std::memory_order_relaxed);
        lpCutoff.store(settings.lpCutoff, std::memory_order_relaxed);
        threshold.store(settings.threshold, std::memory_order_relaxed);
        detail.store(settings.detail, std::memory_order_relaxed);
        delay.store(settings.delay, std::memory_order_relaxed);
        algorithm.store(settings.algorithm, std::memory_order_relaxed);
        midiOutNote.store(settings.midiOutNote, std::memory_order_relaxed);
    }

    AudioTriggerSettings load() const
    {
        AudioTriggerSettings settings;
        settings.active = active.load(std::memory_order_relaxed);
        settings.useSidechain = useSidechain.load(std::memory_order_relaxed);
        settings.hpCutoff = hpCutoff.load(std::memory_order_relaxed);
        settings.lpCutoff = lpCutoff.load(std::memory_order_relaxed);
        settings.threshold = threshold.load(std::memory_order_relaxed);
        settings.detail = detail.load(std::memory_order_relaxed);
        settings.delay = delay.load(std::memory_order_relaxed);
        settings.algorithm = algorithm.load(std::memory_order_relaxed);
        settings.midiOutNote = midiOutNote.load(std::memory_order_relaxed);
        return settings;
    }

    std::atomic<bool> active;
    std::atomic<bool> useSidechain;
    std::atomic<float> hpCutoff;
    std::atomic<float> lpCutoff;
    std::atomic<float> threshold;
    std::atomic<float> detail;
    std::atomic<float> delay;
    std::atomic<AudioTriggerProcessorAlgorithm> algorithm;
    std::atomic<int> midiOutNote;

    static_assert(std::atomic<float>::is_always_lock_free && std::atomic<int>::is_always_lock_free &&
                  std::atomic<AudioTriggerProcessorAlgorithm>::is_always_lock_free);
};
