/*
 * Times building the main menu once the editor is open. Setup sets an environment variable, swaps
 * the preference store for an in-memory one before the processor exists, and records the update
 * check as just done and successful. It then creates the editor and drains the message queue so
 * its deferred start runs. Each iteration builds a new CallbackPopupMenu through the
 * MainMenuBuilder from the ui domain.
 */
#include "instance/AudioProcessor.h"
#include "services/MemoryPreferenceStore.h"
#include "services/PreferenceKeys.h"
#include "services/Preferences.h"
#include "shell/ServiceProvider.h"
#include "ui/menus/CallbackPopupMenu.h"
#include "ui/menus/HxLookAndFeel.h"
#include "ui/menus/MainMenuBuilder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace juce
{
// Declared here to call JUCE's internal message pump directly.
bool dispatchNextMessageOnSystemQueue(bool returnIfNoPendingMessages);
}

namespace
{
// An opening of the main menu: a callback menu filled by every section builder of the open editor.
// Target: under 1 ms.
void BM_BuildMainMenu(benchmark::State& state)
{
    // Static, so JUCE's GUI stays initialised across every run of this benchmark until the program
    // ends.
    static juce::ScopedJuceInitialiser_GUI const juce;
    setenv("TOVREL_DISABLE_OPENGL", "1", 1);
    PreferenceStore::exchangeCurrent(std::make_shared<MemoryPreferenceStore>());
    AudioProcessor processor;
    auto& services = *processor.getServiceProvider();
    auto& preferences = services.getService<Preferences>(ServiceDomain::shared);
    preferences.write(PreferenceKeys::LastUpdateCheck, juce::String(juce::Time::currentTimeMillis() / 1000));
    preferences.write(PreferenceKeys::LastUpdateCheckWorked, "Y");
    std::unique_ptr<juce::AudioProcessorEditor> editor(processor.createEditorIfNeeded());
    // Repeats until no message is pending.
    while (juce::dispatchNextMessageOnSystemQueue(true))
    {
    }
    auto& lookAndFeel = services.getService<HxLookAndFeel>(ServiceDomain::ui);
    auto& builder = services.getService<MainMenuBuilder>(ServiceDomain::ui);
    for (auto _ : state)
    {
        // A fresh menu per iteration, so each build starts from an empty menu.
        CallbackPopupMenu menu(services, lookAndFeel);
        builder.build(menu);
        benchmark::DoNotOptimize(menu.getNumItems());
    }
}
BENCHMARK(BM_BuildMainMenu)->Unit(benchmark::kMicrosecond);
} // namespace
