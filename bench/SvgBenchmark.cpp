#include "resources/EmbeddedResources.h"
#include "ui/elements/SvgIndexedColourSpace.h"
#include "ui/elements/UiCache.h"

#include <benchmark/benchmark.h>

namespace
{
// A drawing of an asset parsed before: a copy of the cached tree and its colour targets.
void BM_CreateSvgOfCachedAsset(benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI juce;
    UiCache cache;
    cache.createSvg(EmbeddedResources::gallery_knob_8a_svg);
    for (auto _ : state)
        benchmark::DoNotOptimize(cache.createSvg(EmbeddedResources::gallery_knob_8a_svg));
}
BENCHMARK(BM_CreateSvgOfCachedAsset);

// One slot of the eight-slot knob: only the targets of that slot are written.
void BM_RecolourOneSlotOfEight(benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI juce;
    UiCache cache;
    auto svg = cache.createSvg(EmbeddedResources::gallery_knob_8a_svg);
    svg->setColourSpace(Svg::IndexedColourSpace::EIGHT_JOIN_ALPHA());
    svg->setColour(1, juce::Colours::red);
    juce::uint8 shade = 0;
    for (auto _ : state)
        svg->setColour(1, juce::Colour(shade++, 0x40, 0x80));
}
BENCHMARK(BM_RecolourOneSlotOfEight);
} // namespace
