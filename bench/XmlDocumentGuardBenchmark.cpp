// How fast the check before JUCE's XML parser walks a document: the whole of nearly 16 MiB it admits (one
// element whose attribute values fill it), and the 262,000 siblings it refuses once the item limit is
// passed.
#include "../tests/support/HostileDocuments.h"
#include "services/XmlDocumentGuard.h"

#include <benchmark/benchmark.h>

namespace
{
juce::MemoryBlock admittedSixteenMebibytes()
{
    auto const value = juce::String::repeatedString("a &amp; b ", 100);
    auto const attributes = juce::String::repeatedString(" v=\"" + value + "\"", 16000);
    return HostileDocuments::text(HostileDocuments::start + "<e" + attributes + "/></PluginState>");
}

void xmlDocumentGuard(benchmark::State& state)
{
    auto const document = state.range(0) == 0 ? admittedSixteenMebibytes() : HostileDocuments::wide();
    std::string_view const text(static_cast<char const*>(document.getData()), document.getSize());
    for (auto _ : state)
        benchmark::DoNotOptimize(XmlDocumentGuard::admits(text));
    state.counters["admitted"] = XmlDocumentGuard::admits(text) ? 1 : 0;
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(document.getSize()));
}
} // namespace

BENCHMARK(xmlDocumentGuard)->ArgName("wide")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
