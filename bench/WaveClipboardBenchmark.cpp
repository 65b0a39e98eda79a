// What the wave menu's right-click costs at worst in reading the clipboard file (mouse editing on): a file
// just within the size the reader takes that holds one object with as many members as fit (the JSON parser's
// time grows with the square of their count), and a mebibyte of them, which is refused before the parser.
// The menu must open well within a second.
#include "wave_editor/WaveClipboard.h"

#include <benchmark/benchmark.h>

namespace
{
// "abc":0 members, eight bytes each, beside one point, filling the bytes given.
juce::String wideObjectOf(juce::int64 bytes)
{
    char const letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    juce::String const head =
        R"({"version": 1, "waveSize": 8192, "points": [{"x": 100, "y": 0.5, "f": 3}], "wide": {)";
    juce::MemoryOutputStream text;
    text << head;
    for (int i = 0; text.getDataSize() + 11 < static_cast<size_t>(bytes); ++i)
        text << (i == 0 ? "" : ",") << "\"" << letters[i % 62] << letters[i / 62 % 62] << letters[i / 3844]
             << "\":0";
    text << "}}";
    return text.toString();
}

void waveClipboardParse(benchmark::State& state, juce::String const& text)
{
    auto const taken = WaveClipboard::parse(text).has_value();
    if (taken != (static_cast<juce::int64>(text.getNumBytesAsUTF8()) <= WaveClipboard::maxFileSize))
        state.SkipWithError("the reader did not decide as its size asks");
    for (auto _ : state)
        benchmark::DoNotOptimize(WaveClipboard::parse(text));
}
} // namespace

BENCHMARK_CAPTURE(waveClipboardParse, widestObjectTaken, wideObjectOf(WaveClipboard::maxFileSize))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(waveClipboardParse, mebibyteObjectRefused, wideObjectOf(1 << 20))
    ->Unit(benchmark::kMillisecond);
