// What a preference costs when the preferences file is near the largest the reader takes: a write (the update
// check at every editor open, the preset folder at every Load or Save FXP and a zoom change, which the
// message thread waits for; the target is under 50 ms) and a read of the unchanged file (every save builds
// documents that read one). Two shapes: one long value, and as many short entries as the item limit allows.
#include "services/FilePreferenceStore.h"
#include "services/StateDocumentLimits.h"

#include <benchmark/benchmark.h>

namespace
{
juce::String const appId = "com.morvane.Tovrel2";

juce::String plistWith(juce::String const& entries)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" + entries +
           "</dict>\n</plist>\n";
}

// One value a little short of the largest file.
juce::String oneLongValue()
{
    return plistWith(
        "\t<key>Large</key>\n\t<string>" +
        juce::String::repeatedString("x", static_cast<int>(StateDocumentLimits::maxBytes) - 4096) +
        "</string>\n");
}

// 4,002 entries of 200 bytes each: with the one the benchmark writes, the elements and the blank text
// between them come just within the item limit (about 944 KB).
juce::String manyShortEntries()
{
    juce::MemoryOutputStream entries;
    auto const value = juce::String::repeatedString("v", 200);
    for (int i = 0; i < 4002; ++i)
        entries << "\t<key>Key" << i << "</key>\n\t<string>" << value << "</string>\n";
    return plistWith(entries.toString());
}

class LargePreferences
{
public:
    explicit LargePreferences(juce::String const& text)
    {
        auto const file = store.getFile(appId);
        if (!folder.getFile().createDirectory() || !file.replaceWithText(text) ||
            store.write(appId, "LastUpdateCheck", "1").failed() ||
            store.read(appId, "LastUpdateCheck") != "1" ||
            file.getSize() > static_cast<juce::int64>(StateDocumentLimits::maxBytes))
            throw std::runtime_error("the preferences could not be written");
    }

    ~LargePreferences() { folder.getFile().deleteRecursively(); }

    juce::TemporaryFile folder;
    FilePreferenceStore store{folder.getFile()};
};

void preferenceWrite(benchmark::State& state, juce::String const& text)
{
    LargePreferences preferences(text);
    for (auto _ : state)
        benchmark::DoNotOptimize(preferences.store.write(appId, "LastUpdateCheck", "1700000000"));
}

void preferenceRead(benchmark::State& state, juce::String const& text)
{
    LargePreferences preferences(text);
    for (auto _ : state)
        benchmark::DoNotOptimize(preferences.store.read(appId, "SnapToGridByDefault"));
}
} // namespace

BENCHMARK_CAPTURE(preferenceWrite, oneLongValue, oneLongValue())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(preferenceWrite, manyShortEntries, manyShortEntries())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(preferenceRead, oneLongValue, oneLongValue())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(preferenceRead, manyShortEntries, manyShortEntries())->Unit(benchmark::kMicrosecond);
