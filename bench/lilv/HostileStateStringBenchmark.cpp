// Restoring the built LV2 through lilv from state strings made to hurt JUCE's wrapper, which decoded whatever
// size a string declared: a size of -1 and one beyond 32 bits, 100 MiB of text outside the encoding, 100 MiB
// of encoded zeros, 64 MiB of noise behind a packed document's marker; and the plugin's own state. The
// counter is the most memory the process held beyond what it held before the restore.
#include "../PeakMemory.h"
#include "host/lilv/LilvHost.h"
#include "host/lilv/StateStrings.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
constexpr std::size_t mebibyte = 1024 * 1024;

struct HostileString
{
    char const* name;
    std::function<std::string()> make;
};

std::vector<HostileString> const strings{
    {"size_-1", [] { return std::string("-1.AAAA"); }},
    {"size_2^32", [] { return std::string("4294967296.AAAA"); }},
    {"not_base64_100MiB", [] { return "1000." + std::string(100 * mebibyte, '#'); }},
    {"zeros_100MiB",
     [] { return std::to_string(100 * mebibyte) + "." + std::string((100 * mebibyte * 8 + 5) / 6, '.'); }},
    {"zip_noise_64MiB", [] { return juceBase64(std::string("#zip#", 6) + randomBytes(64 * mebibyte)); }},
};

void restoreHostileStateString(benchmark::State& state)
{
    auto const& hostile = strings[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(hostile.name);
    LilvHost host(TOVREL_LV2_BUNDLE, TOVREL_LV2_URI, 48000.0, 512);
    if (!host.instantiate())
    {
        state.SkipWithError("the built plugin did not load");
        return;
    }
    auto const restored = host.stateFromTurtle(presetWithStateString(TOVREL_LV2_URI, hostile.make()));
    if (restored == nullptr)
    {
        state.SkipWithError("lilv did not read the state");
        return;
    }
    long extraKilobytes = 0;
    for (auto _ : state)
    {
        PeakMemory::reset();
        auto const before = PeakMemory::statusKilobytes("VmRSS");
        host.restoreState(restored);
        extraKilobytes = std::max(extraKilobytes, PeakMemory::statusKilobytes("VmHWM") - before);
    }
    state.counters["peak_extra_MB"] = static_cast<double>(extraKilobytes) / 1024.0;
}

void restoreOwnState(benchmark::State& state)
{
    LilvHost host(TOVREL_LV2_BUNDLE, TOVREL_LV2_URI, 48000.0, 512);
    if (!host.instantiate())
    {
        state.SkipWithError("the built plugin did not load");
        return;
    }
    auto const own = host.saveState();
    for (auto _ : state)
        host.restoreState(own);
}
} // namespace

BENCHMARK(restoreHostileStateString)
    ->ArgName("string")
    ->DenseRange(0, static_cast<int>(strings.size()) - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(restoreOwnState)->Unit(benchmark::kMillisecond)->Iterations(10);

BENCHMARK_MAIN();
