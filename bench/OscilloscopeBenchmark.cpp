#include "UiBenchInstance.h"

#include "audio/OscilloscopeBuffer.h"
#include "editor/OscilloscopeView.h"
#include "editor/ProductStyles.h"
#include "ui/style/StyleWrapper.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

namespace
{
// One instance-timer tick of the oscilloscope as the editor shows it: three stereo pictures full of
// signal, copied and drawn into a 381 x 163 image by the software renderer. The target: under 1 ms, 2 %
// of the 50 ms tick.
void oscilloscopeTick(benchmark::State& state)
{
    UiBenchInstance instance(std::make_unique<ProductStyles>());
    std::array<OscilloscopeBuffer, 3> buffers;
    for (size_t layer = 0; layer < buffers.size(); ++layer)
        for (int i = 0; i < buffers[layer].columnCount; ++i)
            for (int channel = 0; channel < 2; ++channel)
            {
                auto const level = std::abs(std::sin(0.05f * static_cast<float>(i + 7 * channel))) /
                                   static_cast<float>(layer + 1);
                buffers[layer].write(channel, i, -level, level * 0.9f);
            }

    OscilloscopeView view(instance.services());
    view.setStyle(StyleWrapper(&ProductStyles::oscilloscope));
    for (auto layer : {Defs::OscilloscopeLayer::Input, Defs::OscilloscopeLayer::Output,
                       Defs::OscilloscopeLayer::Sidechain})
        view.addLayer(std::make_unique<OscilloscopeView::Layer>(
            instance.services(), buffers[static_cast<size_t>(layer)],
            StyleWrapper(&ProductStyles::oscilloscopeLayer, std::tuple<Defs::OscilloscopeLayer>{layer})));
    view.setSize(381, 163);
    juce::Image image(juce::Image::ARGB, 381, 163, true, juce::SoftwareImageType());
    for (auto _ : state)
    {
        view.timerCallback();
        image.clear(image.getBounds());
        juce::Graphics g(image);
        view.paintEntireComponent(g, true);
    }
}
BENCHMARK(oscilloscopeTick)->Unit(benchmark::kMicrosecond);
} // namespace
