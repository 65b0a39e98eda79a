#include "audio/AudioProcessor.h"
#include "editor/AudioEditor.h"
#include "editor/AudioEditorBase.h"
#include "editor/ProductStyles.h"
#include "services/MemoryPreferenceStore.h"
#include "services/PreferenceKeys.h"
#include "services/Preferences.h"
#include "shell/ServiceProvider.h"
#include "ui/style/StyleWrapper.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace juce
{
bool dispatchNextMessageOnSystemQueue(bool returnIfNoPendingMessages);
}

namespace
{
// The host opens the editor: the UI domain filled, the editor built, its deferred start run (software
// rendering), then closed again.
void BM_OpenEditor(benchmark::State& state)
{
    // Shut down again before the program's static objects go.
    juce::ScopedJuceInitialiser_GUI const juce;
    setenv("TOVREL_DISABLE_OPENGL", "1", 1);
    // Neither the user's preferences nor the update server are touched.
    PreferenceStore::exchangeCurrent(std::make_shared<MemoryPreferenceStore>());
    AudioProcessor processor;
    auto& preferences = processor.getServiceProvider()->getService<Preferences>(ServiceDomain::shared);
    preferences.write(PreferenceKeys::LastUpdateCheck, juce::String(juce::Time::currentTimeMillis() / 1000));
    preferences.write(PreferenceKeys::LastUpdateCheckWorked, "Y");
    for (auto _ : state)
    {
        std::unique_ptr<juce::AudioProcessorEditor> editor(processor.createEditorIfNeeded());
        while (juce::dispatchNextMessageOnSystemQueue(true))
        {
        }
        if (auto const* opened = dynamic_cast<AudioEditorBase*>(editor.get());
            opened == nullptr || !opened->isReady())
        {
            state.SkipWithError("The editor did not start");
            break;
        }
    }
}
BENCHMARK(BM_OpenEditor)->Unit(benchmark::kMillisecond);

// Choosing another wave in the open editor: its wave cluster torn down and built anew.
void BM_SetLfoWave(benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI const juce;
    setenv("TOVREL_DISABLE_OPENGL", "1", 1);
    PreferenceStore::exchangeCurrent(std::make_shared<MemoryPreferenceStore>());
    AudioProcessor processor;
    auto& preferences = processor.getServiceProvider()->getService<Preferences>(ServiceDomain::shared);
    preferences.write(PreferenceKeys::LastUpdateCheck, juce::String(juce::Time::currentTimeMillis() / 1000));
    preferences.write(PreferenceKeys::LastUpdateCheckWorked, "Y");
    std::unique_ptr<juce::AudioProcessorEditor> editor(processor.createEditorIfNeeded());
    while (juce::dispatchNextMessageOnSystemQueue(true))
    {
    }
    auto* opened = dynamic_cast<AudioEditor*>(editor.get());
    if (opened == nullptr || !opened->isReady())
    {
        state.SkipWithError("The editor did not start");
        return;
    }
    int wave = 0;
    for (auto _ : state)
        opened->setLfoWave(static_cast<Defs::WaveId>(wave++ % 16));
}
BENCHMARK(BM_SetLfoWave)->Unit(benchmark::kMillisecond);

// An element of the product asking for a style the open editor's cache already holds.
void BM_ResolveCachedProductStyle(benchmark::State& state)
{
    ServiceProvider services;
    services.addService(ServiceDomain::ui, std::make_unique<StylesCache>(services));
    services.registerService(ServiceDomain::ui, StylesBase::interfaceName(),
                             std::make_unique<ProductStyles>());
    StyleWrapper const wrapper(&ProductStyles::selectValue);
    wrapper.resolve(services);
    for (auto _ : state)
        benchmark::DoNotOptimize(&wrapper.resolve(services));
}
BENCHMARK(BM_ResolveCachedProductStyle);
} // namespace
