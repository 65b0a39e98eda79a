#include "shell/ServiceProvider.h"
#include "ui/base/Configurable.h"
#include "ui/style/Attributes.h"
#include "ui/style/BaseStyles.h"
#include "ui/style/StyleWrapper.h"

#include <benchmark/benchmark.h>

namespace
{
class BenchStyles : public BaseStyles, public StylesBase
{
public:
    int sheetVersion() const override { return 0; }
    AttributeList selectBack() const override
    {
        return {{Attributes::BackgroundElement::NORMAL, juce::Colours::red}};
    }
};

// An element asking for a style the cache has already computed: the service, the subcache and the entry
// are found by hash, and the sheet's version is asked.
void BM_ResolveComputedStyle(benchmark::State& state)
{
    ServiceProvider services;
    services.addService(ServiceDomain::ui, std::make_unique<StylesCache>(services));
    services.registerService(ServiceDomain::ui, StylesBase::interfaceName(), std::make_unique<BenchStyles>());
    StyleWrapper const wrapper(&BaseStyles::selectBack);
    wrapper.resolve(services);
    for (auto _ : state)
        benchmark::DoNotOptimize(&wrapper.resolve(services));
}
BENCHMARK(BM_ResolveComputedStyle);

// Reading one attribute of a variant that sets twenty.
void BM_GetAttributeOfTwenty(benchmark::State& state)
{
    AttributeList variant;
    ColourAttribute const* last = nullptr;
    for (auto const* kind : Attributes::kinds())
        for (auto const* declaration : kind->declarations)
            if (declaration->getType() == AttributeType::COLOUR && variant.size() < 20)
            {
                last = static_cast<ColourAttribute const*>(declaration);
                variant.set(*last, juce::Colours::red);
            }
    Configurable configurable;
    configurable.setVariants({variant});
    for (auto _ : state)
        benchmark::DoNotOptimize(configurable.getAttribute(*last));
}
BENCHMARK(BM_GetAttributeOfTwenty);
} // namespace
