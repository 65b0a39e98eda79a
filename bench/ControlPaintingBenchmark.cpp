/*
 * Benchmarks style lookup and software painting of UI controls. ButtonStyles is the style sheet:
 * each method returns an attribute list, and elements refer to one through a StyleWrapper made
 * from a pointer to that method. Ui initialises JUCE's GUI, installs the embedded-font look and
 * feel, adds a StylesCache, registers ButtonStyles under StylesBase's interface name, and clears
 * the ui domain when it goes. The benchmarks cover a state-colour fallback, a panel of fifty
 * buttons, square against rounded backgrounds, and a bare path fill as the baseline for the
 * rounded case.
 */
#include "shell/ServiceProvider.h"
#include "ui/base/Bounds.h"
#include "ui/controls/ClickControl.h"
#include "ui/elements/BackgroundElement.h"
#include "ui/elements/LabelElement.h"
#include "ui/services/CreateFont.h"
#include "ui/services/EmbeddedFontLookAndFeel.h"
#include "ui/style/Attributes.h"
#include "ui/style/BaseStyles.h"
#include "ui/style/StyleWrapper.h"
#include "ui/style/UiConstants.h"

#include <benchmark/benchmark.h>

namespace
{
namespace Back = Attributes::BackgroundElement;
namespace Label = Attributes::LabelElement;

class ButtonStyles : public BaseStyles, public StylesBase
{
public:
    int sheetVersion() const override { return 0; }

    // Only NORMAL is set, so every other state has to fall back to it.
    AttributeList onlyNormal() const { return {{Back::NORMAL, juce::Colour(0xFF333335)}}; }
    AttributeList roundedBack() const
    {
        return {{Back::NORMAL, juce::Colour(0xFF333335)},
                {Back::OVER, juce::Colour(0xFF4A4A4E)},
                {Back::CORNERS, Corners{4.0f}}};
    }
    // The same NORMAL colour as roundedBack, without an OVER colour or corners, so the two
    // background benchmarks differ only by those.
    AttributeList squareBack() const { return {{Back::NORMAL, juce::Colour(0xFF333335)}}; }
    AttributeList buttonLabel() const
    {
        return {{Label::NORMAL, juce::Colour(0xB2FFFFFF)}, {Label::FONT, createFont(2, juce::Font::bold)}};
    }
};

// JUCE's GUI and the embedded font, and a registry with a style cache and the sheet.
class Ui
{
public:
    Ui()
    {
        EmbeddedFontLookAndFeel::install();
        services.addService(ServiceDomain::ui, std::make_unique<StylesCache>(services));
        services.registerService(ServiceDomain::ui, StylesBase::interfaceName(),
                                 std::make_unique<ButtonStyles>());
    }

    // Runs before any member destructor, so the ui services are cleared while the provider and
    // JUCE's GUI both still exist.
    ~Ui() { services.clearDomain(ServiceDomain::ui); }

    // Declared first, so it is built before the services and destroyed after them.
    juce::ScopedJuceInitialiser_GUI juce;
    ServiceProvider services;
};

juce::Image canvas(int width, int height)
{
    // A cleared ARGB image in software memory, so all painting goes through JUCE's software
    // renderer.
    return {juce::Image::ARGB, width, height, true, juce::SoftwareImageType()};
}

// The longest walk: ON_DOWN falls back through ON_OVER and ON to NORMAL.
void BM_StateFallbackWalk(benchmark::State& state)
{
    Ui ui;
    ControlElement element(ui.services);
    element.setStyle(&ButtonStyles::onlyNormal);
    for (auto _ : state)
        benchmark::DoNotOptimize(element.getStateColour(ControlState::ON_DOWN, Back::colours));
}
BENCHMARK(BM_StateFallbackWalk);

// Fifty labelled buttons with rounded backs painted by the software renderer, as a panel repaints.
void BM_PaintFiftyLabelledButtons(benchmark::State& state)
{
    Ui ui;
    juce::Component panel;
    panel.setSize(604, 308);
    std::vector<std::unique_ptr<ClickControl>> buttons;
    for (int i = 0; i < 50; ++i)
    {
        auto button = std::make_unique<ClickControl>(ui.services, ValueAdapterCarrier{});
        button->addElement(ElementNames::BACK,
                           new BackgroundElement(ui.services, &ButtonStyles::roundedBack));
        button->addElement(ElementNames::LABEL, new LabelElement(ui.services, "Button " + juce::String(i),
                                                                 &ButtonStyles::buttonLabel));
        // Grid of five per row: button 7 goes to column 2, row 1, at x = 244, y = 34.
        button->addTo(panel, Bounds(4 + (i % 5) * 120, 4 + (i / 5) * 30, 116, 26));
        buttons.push_back(std::move(button));
    }
    auto image = canvas(604, 308);
    for (auto _ : state)
    {
        // A new Graphics each iteration, painting over the same uncleared image.
        juce::Graphics g(image);
        panel.paintEntireComponent(g, false);
    }
    // Detaches the buttons while the panel still exists; locals are destroyed in reverse order, so
    // the buttons go before the panel.
    panel.removeAllChildren();
}
BENCHMARK(BM_PaintFiftyLabelledButtons)->Unit(benchmark::kMicrosecond);

// A rounded back repainted keeps its outline: it costs a square back plus the path fill.
void paintBackground(benchmark::State& state, StyleWrapper const& style)
{
    Ui ui;
    BackgroundElement back(ui.services, style);
    back.setSize(80, 24);
    auto image = canvas(80, 24);
    for (auto _ : state)
    {
        juce::Graphics g(image);
        back.paintEntireComponent(g, false);
    }
}

void BM_RepaintSquareBackground(benchmark::State& state)
{
    paintBackground(state, &ButtonStyles::squareBack);
}
BENCHMARK(BM_RepaintSquareBackground);

void BM_RepaintRoundedBackground(benchmark::State& state)
{
    paintBackground(state, &ButtonStyles::roundedBack);
}
BENCHMARK(BM_RepaintRoundedBackground);

// The fill of the same outline alone, for comparison.
void BM_FillRoundedOutline(benchmark::State& state)
{
    // The outline is built once, outside the timed loop, so only the fill is measured.
    auto const outline = Corners{4.0f}.createOutline({0.0f, 0.0f, 80.0f, 24.0f});
    auto image = canvas(80, 24);
    for (auto _ : state)
    {
        juce::Graphics g(image);
        g.setColour(juce::Colour(0xFF333335));
        g.fillPath(outline);
    }
}
BENCHMARK(BM_FillRoundedOutline);
} // namespace
