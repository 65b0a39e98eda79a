#include "Gallery.h"
#include "GalleryStyles.h"
#include "UiBenchInstance.h"

#include <benchmark/benchmark.h>

namespace
{
// The whole gallery at the editor's size and 100 %, with JUCE's software renderer: knobs with rings,
// gradients, labels, a text with links, the tip line scrolling and the sixteen wave previews.
void BM_PaintGallery(benchmark::State& state)
{
    UiBenchInstance ui(std::make_unique<GalleryStyles>());
    Gallery gallery(ui.services());
    gallery.pointAtLongTip();
    ui.tick();
    gallery.advanceTipClock(4000);
    juce::Image image(juce::Image::ARGB, Gallery::width, Gallery::editorHeight, true, juce::SoftwareImageType());
    for (auto _ : state)
    {
        juce::Graphics g(image);
        gallery.paintEntireComponent(g, true);
    }
}
BENCHMARK(BM_PaintGallery)->Unit(benchmark::kMicrosecond);
} // namespace
