#include "document/PluginState.h"
#include "editor/AudioEditor.h"
#include "editor/AudioEditorBase.h"
#include "editor/ProductStyles.h"
#include "instance/AudioProcessor.h"
#include "services/MemoryPreferenceStore.h"
#include "services/PreferenceKeys.h"
#include "services/Preferences.h"
#include "shell/ServiceProvider.h"
#include "ui/controls/ClickControl.h"
#include "ui/elements/WaveElement.h"
#include "ui/style/StyleWrapper.h"
#include "ui/style/UiConstants.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace juce
{
bool dispatchNextMessageOnSystemQueue(bool returnIfNoPendingMessages);
}

namespace
{
// Software rendering, and neither the user's preferences nor the update server touched: the store is
// swapped before a processor reads it.
void useQuietPreferences()
{
    setenv("TOVREL_DISABLE_OPENGL", "1", 1);
    PreferenceStore::exchangeCurrent(std::make_shared<MemoryPreferenceStore>());
}

// An update check that counts as just done, so that opening the editor asks nothing of the server.
Preferences& markUpdateCheckDone(AudioProcessor& processor)
{
    auto& preferences = processor.getServiceProvider()->getService<Preferences>(ServiceDomain::shared);
    preferences.write(PreferenceKeys::LastUpdateCheck, juce::String(juce::Time::currentTimeMillis() / 1000));
    preferences.write(PreferenceKeys::LastUpdateCheckWorked, "Y");
    return preferences;
}

// The host opens the editor and its deferred start runs.
std::unique_ptr<juce::AudioProcessorEditor> openEditor(AudioProcessor& processor)
{
    std::unique_ptr<juce::AudioProcessorEditor> editor(processor.createEditorIfNeeded());
    while (juce::dispatchNextMessageOnSystemQueue(true))
    {
    }
    return editor;
}

// The host opens the editor: the UI domain filled, the editor built, its deferred start run (software
// rendering), then closed again.
void BM_OpenEditor(benchmark::State& state)
{
    // Shut down again before the program's static objects go.
    juce::ScopedJuceInitialiser_GUI const juce;
    useQuietPreferences();
    AudioProcessor processor;
    markUpdateCheckDone(processor);
    for (auto _ : state)
    {
        auto const editor = openEditor(processor);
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
    useQuietPreferences();
    AudioProcessor processor;
    markUpdateCheckDone(processor);
    auto const editor = openEditor(processor);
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

// The whole editor with its controls painted into an image with the software renderer, at a zoom.
void BM_RepaintEditor(benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI const juce;
    useQuietPreferences();
    AudioProcessor processor;
    markUpdateCheckDone(processor).write(PreferenceKeys::Scaling, juce::String(state.range(0)));
    auto const editor = openEditor(processor);
    juce::Image image(juce::Image::ARGB, editor->getWidth(), editor->getHeight(), true,
                      juce::SoftwareImageType());
    for (auto _ : state)
    {
        juce::Graphics g(image);
        editor->paintEntireComponent(g, true);
    }
}
BENCHMARK(BM_RepaintEditor)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// One wave selector entry drawn again after its wave changed: 8192 samples and the path.
void BM_UpdateWavePreview(benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI const juce;
    useQuietPreferences();
    AudioProcessor processor;
    markUpdateCheckDone(processor);
    auto const opened = openEditor(processor);
    auto& editor = dynamic_cast<AudioEditor&>(*opened);
    auto& preview = dynamic_cast<WaveElement&>(*editor.waveSelector[0]->getElement(ElementNames::FRONT));
    auto const& wave = dynamic_cast<PluginState&>(
                           processor.getServiceProvider()->getService<PluginStateBase>(ServiceDomain::ui))
                           .waves[Defs::WaveId::Wave1];
    for (auto _ : state)
        AudioEditor::updateWavePreview(preview, &wave);
}
BENCHMARK(BM_UpdateWavePreview)->Unit(benchmark::kMicrosecond);

// The sixteen wave selector entries painted with the software renderer at a zoom, as a hover over the
// selector or a full repaint of the window paints them.
void BM_PaintWaveSelector(benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI const juce;
    useQuietPreferences();
    AudioProcessor processor;
    markUpdateCheckDone(processor);
    auto const opened = openEditor(processor);
    auto const& entries = dynamic_cast<AudioEditor&>(*opened).waveSelector;
    auto area = entries.front()->getBounds();
    for (auto const* entry : entries)
        area = area.getUnion(entry->getBounds());
    auto const zoom = static_cast<float>(state.range(0)) / 100.0f;
    juce::Image image(juce::Image::ARGB, juce::roundToInt(static_cast<float>(area.getWidth()) * zoom),
                      juce::roundToInt(static_cast<float>(area.getHeight()) * zoom), true,
                      juce::SoftwareImageType());
    for (auto _ : state)
    {
        juce::Graphics g(image);
        g.addTransform(juce::AffineTransform::scale(zoom));
        for (auto* entry : entries)
        {
            juce::Graphics::ScopedSaveState const saved(g);
            g.setOrigin(entry->getPosition() - area.getPosition());
            entry->paintEntireComponent(g, true);
        }
    }
}
BENCHMARK(BM_PaintWaveSelector)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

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
