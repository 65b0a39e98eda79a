// Restoring the built VST3 in JUCE's hosting from chunks made to hurt the document reader: a few hundred
// bytes nested 50,000 deep, and 16.9 KB that unpack to 16 MiB of empty siblings. Both are refused; the
// counter is the most memory the process held beyond what it held before the restore.
#include "../../tests/support/HostileDocuments.h"
#include "PluginHost.h"
#include "Vst3ComponentState.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace
{
// A field of /proc/self/status in kB: "VmRSS" now, "VmHWM" the most since the last reset.
long statusKilobytes(std::string const& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0)
            return std::stol(line.substr(field.size() + 1));
    return 0;
}

void resetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

void restoreHostileChunk(benchmark::State& state)
{
    PluginHost host;
    juce::String error;
    auto plugin = host.loadVst3(juce::File(TOVREL_VST3_BUNDLE), 48000.0, 512, error);
    if (plugin == nullptr)
    {
        state.SkipWithError("the built plugin did not load");
        return;
    }
    auto const document =
        state.range(0) == 0 ? HostileDocuments::deepBehindAQuoteInATag() : HostileDocuments::wide();
    auto const hostState = Vst3ComponentState::asHostState(HostileDocuments::packed(document));
    long extraKilobytes = 0;
    for (auto _ : state)
    {
        resetPeakMemory();
        auto const before = statusKilobytes("VmRSS");
        plugin->setStateInformation(hostState.getData(), static_cast<int>(hostState.getSize()));
        extraKilobytes = std::max(extraKilobytes, statusKilobytes("VmHWM") - before);
    }
    state.counters["peak_extra_MB"] = static_cast<double>(extraKilobytes) / 1024.0;
    state.counters["chunk_bytes"] = static_cast<double>(HostileDocuments::packed(document).getSize());
}
} // namespace

BENCHMARK(restoreHostileChunk)->ArgName("wide")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);
