// Restoring the built VST3 from chunks made to hurt the document reader, handed to its component as raw host
// calls do (so that no copy of JUCE's hosting counts), each as large as the readers' limits let it be: a few
// hundred bytes nested 50,000 deep; 1 KB that unpack to the largest document of empty siblings; a packed
// binary tree and a packed XML element with as many properties as the item limit allows (the root, its
// attribute, the element and its attributes), all of new names; a packed XML document of the largest size,
// all but a few bytes one CDATA section (of one-byte, then four-byte characters); a plain (unpacked) 64 MB
// CDATA document; all refused. And one the readers take: the plugin's own document with its first wave
// holding as many points as the item limit allows. The counter is the most memory the process held beyond
// what it held before the restore.
#include "../../src/services/StateDocumentLimits.h"
#include "../../tests/support/HostileDocuments.h"
#include "../PeakMemory.h"
#include "PluginHost.h"
#include "ProductChunk.h"
#include "Vst3ComponentState.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace
{
constexpr int itemsBesideTheRoot = static_cast<int>(StateDocumentLimits::maxTreeItems) - 1;

struct HostileChunk
{
    char const* name;
    // The chunk of the given iteration: names new to the plugin in each.
    std::function<juce::MemoryBlock(juce::AudioPluginInstance& plugin, int iteration)> make;
};

std::size_t itemsOf(juce::ValueTree const& tree)
{
    auto items = 1 + static_cast<std::size_t>(tree.getNumProperties());
    for (auto const& child : tree)
        items += itemsOf(child);
    return items;
}

juce::ValueTree member(juce::String const& type, juce::String const& id, juce::var const& value)
{
    return juce::ValueTree(type).setProperty("id", id, nullptr).setProperty("value", value, nullptr);
}

// The plugin's document with its first wave's points filling the item limit (ten items a point).
juce::MemoryBlock withMostPoints(juce::AudioPluginInstance& plugin)
{
    auto document = ProductChunk::documentOf(plugin);
    auto points =
        document.getChildWithProperty("id", "waves").getChild(0).getChildWithProperty("id", "points");
    auto const count = static_cast<int>((StateDocumentLimits::maxTreeItems - itemsOf(document)) / 10);
    for (int i = 0; i < count; ++i)
    {
        juce::ValueTree point("Point");
        point.appendChild(member("int", "x", 8192 * i / count), nullptr);
        point.appendChild(member("float", "y", i % 2 == 0 ? -0.5 : 0.5), nullptr);
        point.appendChild(member("int", "factor", 1 + i % 3), nullptr);
        points.appendChild(point, nullptr);
    }
    return ProductChunk::pack(document);
}

juce::String iterationPrefix(int iteration)
{
    return juce::String::charToString(static_cast<juce::juce_wchar>('a' + iteration));
}

std::vector<HostileChunk> const chunks{
    {"deep", [](juce::AudioPluginInstance&, int)
     { return HostileDocuments::packed(HostileDocuments::deepBehindAQuoteInATag()); }},
    {"wide",
     [](juce::AudioPluginInstance&, int) { return HostileDocuments::packed(HostileDocuments::wide()); }},
    {"binary_properties",
     [](juce::AudioPluginInstance&, int iteration)
     {
         return HostileDocuments::packed(
             HostileDocuments::binaryPropertyFlood(itemsBesideTheRoot, iterationPrefix(iteration)));
     }},
    {"xml_attributes",
     [](juce::AudioPluginInstance&, int iteration)
     {
         return HostileDocuments::packed(
             HostileDocuments::xmlAttributeFlood(itemsBesideTheRoot - 2, "x" + iterationPrefix(iteration)));
     }},
    {"cdata", [](juce::AudioPluginInstance&, int)
     { return HostileDocuments::packed(HostileDocuments::cdataFlood(StateDocumentLimits::maxBytes)); }},
    {"cdata_of_emoji",
     [](juce::AudioPluginInstance&, int)
     {
         return HostileDocuments::packed(HostileDocuments::cdataFlood(
             StateDocumentLimits::maxBytes, juce::String::fromUTF8("\xf0\x9f\x98\x80")));
     }},
    {"most_points", [](juce::AudioPluginInstance& plugin, int) { return withMostPoints(plugin); }},
    {"plain_cdata_64MB",
     [](juce::AudioPluginInstance&, int) { return HostileDocuments::cdataFlood(64 * 1000 * 1000); }},
};

void restoreHostileChunk(benchmark::State& state)
{
    auto const& chunk = chunks[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(chunk.name);
    PluginHost host;
    juce::String error;
    auto plugin = host.loadVst3(juce::File(TOVREL_VST3_BUNDLE), 48000.0, 512, error);
    if (plugin == nullptr)
    {
        state.SkipWithError("the built plugin did not load");
        return;
    }
    long extraKilobytes = 0;
    int iteration = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        auto const made = chunk.make(*plugin, iteration++);
        state.counters["chunk_bytes"] = static_cast<double>(made.getSize());
        PeakMemory::reset();
        auto const before = PeakMemory::statusKilobytes("VmRSS");
        state.ResumeTiming();
        Vst3ComponentState::restore(*plugin, made);
        extraKilobytes = std::max(extraKilobytes, PeakMemory::statusKilobytes("VmHWM") - before);
    }
    state.counters["peak_extra_MB"] = static_cast<double>(extraKilobytes) / 1024.0;
}
} // namespace

BENCHMARK(restoreHostileChunk)
    ->ArgName("chunk")
    ->DenseRange(0, static_cast<int>(chunks.size()) - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
