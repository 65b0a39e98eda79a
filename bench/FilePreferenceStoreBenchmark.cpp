// What a preference costs when the preferences file is near the largest the reader takes (one long value):
// a write (the update check at every editor open, the preset folder at every Load or Save FXP, which the
// message thread waits for; the target is under 100 ms) and a read of the unchanged file (every save builds
// documents that read one).
#include "services/FilePreferenceStore.h"
#include "services/StateDocumentLimits.h"

#include <benchmark/benchmark.h>

namespace
{
juce::String const appId = "com.morvane.Tovrel2";

class LargePreferences
{
public:
    LargePreferences()
    {
        auto const value =
            juce::String::repeatedString("x", static_cast<int>(StateDocumentLimits::maxBytes) - 4096);
        if (store.write(appId, "Large", value).failed() ||
            store.getFile(appId).getSize() > static_cast<juce::int64>(StateDocumentLimits::maxBytes))
            throw std::runtime_error("the preferences could not be written");
    }

    ~LargePreferences() { folder.getFile().deleteRecursively(); }

    juce::TemporaryFile folder;
    FilePreferenceStore store{folder.getFile()};
};

void preferenceWriteNearTheLimit(benchmark::State& state)
{
    LargePreferences preferences;
    for (auto _ : state)
        benchmark::DoNotOptimize(preferences.store.write(appId, "LastUpdateCheck", "1700000000"));
}

void preferenceReadOfAnUnchangedFile(benchmark::State& state)
{
    LargePreferences preferences;
    for (auto _ : state)
        benchmark::DoNotOptimize(preferences.store.read(appId, "SnapToGridByDefault"));
}
} // namespace

BENCHMARK(preferenceWriteNearTheLimit)->Unit(benchmark::kMillisecond);
BENCHMARK(preferenceReadOfAnUnchangedFile)->Unit(benchmark::kMicrosecond);
