#include "resources/EmbeddedResources.h"
#include "shell/ServiceProvider.h"
#include "ui/controls/CompositeControl.h"
#include "ui/elements/SvgIndexedColourSpace.h"
#include "ui/elements/TransformableSvgElement.h"
#include "ui/elements/UiCache.h"
#include "ui/style/Attributes.h"
#include "ui/style/StyleWrapper.h"
#include "ui/style/StylesCache.h"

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

namespace
{
// A knob face in a control, as the editor builds one, on a registry holding what the elements look up.
struct KnobFace
{
    KnobFace()
    {
        services.addService(ServiceDomain::ui, std::make_unique<UiCache>());
        services.addService(ServiceDomain::ui, std::make_unique<StylesCache>(services));
        SvgElement::Sources sources;
        sources.fill(SvgSource::of(EmbeddedResources::gallery_knob_8a_svg));
        face = new TransformableSvgElement(services, sources, {});
        control.addElement(ElementId(0), face);
        control.setSize(40, 40);
        face->setAttribute(Attributes::SvgElement::NORMAL,
                           Palette{{1, juce::Colours::white}, {2, juce::Colours::grey}});
        face->setAttribute(Attributes::SvgElement::OVER, Palette{{1, juce::Colours::yellow}});
        face->transform = juce::AffineTransform::rotation(1.0f, 20.0f, 20.0f);
    }

    juce::ScopedJuceInitialiser_GUI juce;
    ServiceProvider services;
    CompositeControl control{services, ValueAdapterCarrier(), nullptr};
    TransformableSvgElement* face = nullptr;
};

// A state change shows another drawing: a visibility swap, no recolouring.
void BM_SvgElementStateChange(benchmark::State& state)
{
    KnobFace knob;
    auto next = ControlState::OVER;
    for (auto _ : state)
    {
        knob.control.setControlState(next, knob.control.getControlState());
        next = next == ControlState::OVER ? ControlState::NORMAL : ControlState::OVER;
    }
}
BENCHMARK(BM_SvgElementStateChange);

// One rotated 40 x 40 knob face, painted with JUCE's software renderer.
void BM_PaintKnobFace(benchmark::State& state)
{
    KnobFace knob;
    juce::Image image(juce::Image::ARGB, 40, 40, true, juce::SoftwareImageType());
    for (auto _ : state)
    {
        juce::Graphics g(image);
        knob.face->paintEntireComponent(g, false);
    }
}
BENCHMARK(BM_PaintKnobFace);
} // namespace
