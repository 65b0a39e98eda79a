/*
 * Times the menu look and feel measuring and painting a list of popup rows, as a menu window does
 * when it opens, with one layered icon built before the timed loop.
 */
#include "ui/menus/HxLookAndFeel.h"

#include "shell/ServiceProvider.h"

#include <benchmark/benchmark.h>

namespace
{
// A menu of 20 rows: top mark, boxed header, 16 items with layered icons (some ticked, one highlighted),
// bottom mark. Measures every row and paints it, as a menu window does when it opens.
std::unique_ptr<juce::DrawableComposite> layeredIcon()
{
    auto icon = std::make_unique<juce::DrawableComposite>();
    // Eight stacked 16-pixel circles, hues stepping by 1/8 around the colour wheel.
    for (int layer = 0; layer < 8; ++layer)
    {
        auto path = std::make_unique<juce::DrawablePath>();
        juce::Path shape;
        shape.addEllipse(0.0f, 0.0f, 16.0f, 16.0f);
        path->setPath(shape);
        path->setFill(juce::Colour::fromHSV(static_cast<float>(layer) / 8.0f, 0.5f, 0.9f, 1.0f));
        icon->addAndMakeVisible(path.release());
    }
    icon->setBoundingBox(juce::Rectangle<float>(0.0f, 0.0f, 16.0f, 16.0f));
    icon->setName("34");
    return icon;
}

void BM_MenuMeasureAndPaint20Rows(benchmark::State& state)
{
    ServiceProvider services;
    HxLookAndFeel lookAndFeel{services};
    const auto icon = layeredIcon();
    // 260 pixels wide and 800 high; rows are drawn into it one below the other.
    juce::Image image(juce::Image::ARGB, 260, 20 * 40, true);
    juce::StringArray texts{"##t", "[]SETTINGS"};
    for (int i = 0; i < 16; ++i)
        texts.add("#{16}Item number " + juce::String(i));
    texts.add("##b");

    for (auto _ : state)
    {
        juce::Graphics g(image);
        int y = 0;
        for (int row = 0; row < texts.size(); ++row)
        {
            // The first two texts and the last one are drawn as section headers; all the others
            // are drawn as items.
            const bool isHeader = row < 2 || row == texts.size() - 1;
            int width = 0;
            int height = 0;
            lookAndFeel.getIdealPopupMenuItemSize(texts[row], false, isHeader ? -1 : 0, width, height);
            const juce::Rectangle<int> area(0, y, 260, height);
            if (isHeader)
                lookAndFeel.drawPopupMenuSectionHeader(g, area, texts[row]);
            else
                lookAndFeel.drawPopupMenuItem(g, area, false, true, row == 5, row % 3 == 0, false, texts[row],
                                              {}, icon.get(), nullptr);
            // Each row's measured height moves the next row down, so measuring and painting stay
            // together in one pass.
            y += height;
        }
        benchmark::DoNotOptimize(y);
    }
}
BENCHMARK(BM_MenuMeasureAndPaint20Rows)->Unit(benchmark::kMicrosecond);
} // namespace
