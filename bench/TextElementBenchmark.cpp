#include "GalleryStyles.h"
#include "UiBenchInstance.h"
#include "ui/elements/TextElement.h"
#include "ui/services/CreateFont.h"
#include "ui/style/StyleWrapper.h"

#include <benchmark/benchmark.h>

namespace
{
const juce::String tip = "Drag to set how much of the ducked signal reaches the output";

// A tip of 60 characters whose layout is current: a repaint only draws.
void BM_RepaintLaidOutTip(benchmark::State& state)
{
    UiBenchInstance ui(std::make_unique<GalleryStyles>());
    TextElement text(ui.services(), &BaseStyles::tipText);
    text.setText(tip);
    text.setSize(400, 20);
    juce::Image image(juce::Image::ARGB, 400, 20, true, juce::SoftwareImageType());
    for (auto _ : state)
    {
        juce::Graphics g(image);
        text.paintEntireComponent(g, true);
    }
}
BENCHMARK(BM_RepaintLaidOutTip)->Unit(benchmark::kMicrosecond);

// The same glyphs drawn straight from a glyph arrangement: what drawing them costs without any element.
void BM_DrawTipGlyphsAlone(benchmark::State& state)
{
    UiBenchInstance ui(std::make_unique<GalleryStyles>());
    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText(createFont(2, 0), tip, 6.0f, 14.0f);
    juce::Image image(juce::Image::ARGB, 400, 20, true, juce::SoftwareImageType());
    for (auto _ : state)
    {
        juce::Graphics g(image);
        glyphs.draw(g);
    }
}
BENCHMARK(BM_DrawTipGlyphsAlone)->Unit(benchmark::kMicrosecond);
} // namespace
