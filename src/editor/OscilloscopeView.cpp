/*
 * Draws each enabled layer's buffer as filled bands of per-column minimum and maximum. The timer
 * callback repaints while any layer is enabled, and once more after the last one turns off. paint
 * calls paintLayer for each enabled layer in its own saved graphics state. paintLayer either draws
 * the reset line or, for each shown channel, samples buffer entries into a column vector with
 * copyColumns and passes it to drawChannel. drawChannel turns the columns into one closed path.
 * The column vectors are members so their storage is reused from paint to paint.
 */
#include "editor/OscilloscopeView.h"

#include "audio/OscilloscopeBuffer.h"
#include "ui/style/Attributes.h"
#include "ui/style/StyleWrapper.h"

#include <algorithm>
#include <cmath>

namespace LayerStyle = Attributes::Layer;

namespace
{
// Columns whose minimum and maximum both lie within ±1e-5 count as silent in drawChannel.
constexpr float silence = 1e-5f;
// Far enough outside the band to be clipped; keeps a wild sample from reaching the rasteriser.
constexpr float sampleLimit = 4.0f;

// NaN and infinities become 0; any finite sample is clamped to ±4, so 7.5 becomes 4.
float sane(float sample)
{
    return std::isfinite(sample) ? std::clamp(sample, -sampleLimit, sampleLimit) : 0.0f;
}
} // namespace

OscilloscopeView::Layer::Layer(ServiceProvider const& services, OscilloscopeBuffer& layerBuffer,
                               StyleWrapper const& style)
    : buffer(layerBuffer)
{
    // The style is resolved once against the services; the layer keeps the resolved variants.
    AttributeListSet const copy = style.resolve(services);
    setVariants(copy);
}

ConfigurableKind const& OscilloscopeView::Layer::kind() const
{
    return LayerStyle::kind;
}

OscilloscopeView::OscilloscopeView(ServiceProvider& serviceProvider)
    : ConfigurableElement(serviceProvider), TimerSlave(serviceProvider)
{
    // Neither the view nor its children take clicks, so they reach what lies below.
    setInterceptsMouseClicks(false, false);
}

ConfigurableKind const& OscilloscopeView::kind() const
{
    // Built once on first call and shared by every view.
    static ConfigurableKind const effective =
        ConfigurableKind::inheritBase(Attributes::OscilloscopeView::kind);
    return effective;
}

void OscilloscopeView::addLayer(std::unique_ptr<Layer> layer)
{
    layers.push_back(std::move(layer));
}

void OscilloscopeView::timerCallback()
{
    auto const anyEnabled =
        std::any_of(layers.begin(), layers.end(), [](auto const& layer) { return layer->enabled; });
    // Skips repainting while nothing is drawn and nothing is left to clear.
    if (!anyEnabled && !drawing)
        return;
    // With no layer left, one more paint clears the last frame.
    drawing = anyEnabled;
    repaint();
}

juce::Colour OscilloscopeView::combinedColour(juce::Colour colour)
{
    // Alpha 200 becomes 125; 255 becomes nearbyint(159.375), which is 159.
    auto const alpha = std::nearbyint(static_cast<float>(colour.getAlpha()) * 0.625f);
    return colour.withAlpha(static_cast<juce::uint8>(std::min(alpha, 255.0f)));
}

int OscilloscopeView::entryOfColumn(int column, int width, int entries)
{
    // Maps columns 0..width onto entries 0..entries-1, rounding to the nearest. Width 100 over 512
    // entries: column 50 gives (25550 + 50) / 100 = 256, and column 100 gives 511.
    if (width <= 0 || entries <= 1)
        return 0;
    auto const entry = (static_cast<juce::int64>(column) * (entries - 1) + width / 2) / width;
    return static_cast<int>(std::clamp<juce::int64>(entry, 0, entries - 1));
}

void OscilloscopeView::paint(juce::Graphics& g)
{
    // Only the combined drawing exists: every layer over the same centre line.
    if (!drawing || layers.empty())
        return;
    for (auto const& layer : layers)
        if (layer->enabled)
        {
            // Restores the graphics state after each layer, so one layer's colour and clipping do
            // not carry over to the next.
            juce::Graphics::ScopedSaveState saved(g);
            paintLayer(g, *layer);
        }
}

void OscilloscopeView::paintLayer(juce::Graphics& g, Layer const& layer)
{
    // Amplitude is one pixel short of the half height: with a height of 100 the centre is 50 and
    // full scale reaches 1 and 99.
    auto const centre = static_cast<float>(getHeight()) / 2.0f;
    auto const amplitude = centre - 1.0f;
    auto const& buffer = layer.buffer;
    g.setColour(combinedColour(layer.getAttribute(LayerStyle::COLOUR).colour));

    // Read once: the audio side may take the request while this paint runs.
    if (buffer.isResetRequested())
    {
        if (layer.getAttribute(LayerStyle::DRAW_LINE_WHEN_CLEAR))
        {
            // A level above 1 is capped at 1. A level of 0 with centre 50 draws at row 50, since
            // 50.5 truncates to 50.
            auto const level = std::min(buffer.getResetLevel(), 1.0f);
            auto const y = centre - level * amplitude + 0.5f;
            g.drawHorizontalLine(static_cast<int>(y), 0.0f, static_cast<float>(getWidth()));
        }
        return;
    }
    // Both channels use the same colour and the same centre line; the second is drawn only when
    // the buffer shows more than one channel.
    copyColumns(buffer, 0, leftColumns);
    drawChannel(g, layer, leftColumns, centre, amplitude);
    if (buffer.getNumChannelsShown() > 1)
    {
        copyColumns(buffer, 1, rightColumns);
        drawChannel(g, layer, rightColumns, centre, amplitude);
    }
}

void OscilloscopeView::copyColumns(OscilloscopeBuffer const& buffer, int channel,
                                   std::vector<Column>& columns) const
{
    auto const width = getWidth();
    // width + 1 columns, 0 to width inclusive. A negative width leaves one column at its default
    // and the loop does not run.
    columns.resize(static_cast<size_t>(std::max(0, width) + 1));
    for (int i = 0; i <= width; ++i)
    {
        auto const entry = buffer.read(channel, entryOfColumn(i, width, buffer.columnCount));
        columns[static_cast<size_t>(i)] = {sane(entry.min), sane(entry.max)};
    }
}

void OscilloscopeView::drawChannel(juce::Graphics& g, Layer const& layer, std::vector<Column> const& columns,
                                   float centre, float amplitude) const
{
    auto const width = getWidth();
    if (width <= 0)
        return;
    juce::Graphics::ScopedSaveState saved(g);
    // Clips to the band between centre - amplitude and centre + amplitude; if nothing of the view
    // is left, nothing is drawn.
    if (!g.reduceClipRegion(0, static_cast<int>(centre - amplitude), width,
                            static_cast<int>(2.0f * amplitude) + 1))
        return;

    // A silent column keeps a one-pixel line only where the layer draws one when clear.
    auto const silentOffset = layer.getAttribute(LayerStyle::DRAW_LINE_WHEN_CLEAR) ? 0.5f : 0.0f;
    // Non-silent columns widen half a pixel above and below; silent ones widen only when the layer
    // draws a line when clear, otherwise they collapse to no height.
    auto const offset = [&](Column const& column)
    {
        auto const silent = -silence <= column.min && column.max <= silence;
        return silent ? silentOffset : 0.5f;
    };
    auto const top = [&](int i)
    {
        auto const& column = columns[static_cast<size_t>(i)];
        // Centre 50, amplitude 49, max 0.5 and gain 1: 50 - 24.5 - 0.5 gives a top of 25.
        return centre - gain * column.max * amplitude - offset(column);
    };
    auto const bottom = [&](int i)
    {
        auto const& column = columns[static_cast<size_t>(i)];
        return centre - gain * column.min * amplitude + offset(column);
    };

    // Neighbouring columns overlap (the smaller top, the larger bottom), so the band has no gaps.
    juce::Path band;
    // Room for the path's points, about two per column plus a few, so the loops below need no
    // reallocation.
    band.preallocateSpace(3 * (2 * width + 4));
    band.startNewSubPath(0.0f, top(0));
    // Top edge left to right. Each x takes the higher of its own top and its left neighbour's.
    for (int i = 1; i <= width; ++i)
        band.lineTo(static_cast<float>(i), std::min(top(i), top(i - 1)));
    // Bottom edge right to left. Indices are clamped to 0..width-1, so column width is never read
    // for the bottom.
    for (int i = width; i >= 0; --i)
        band.lineTo(static_cast<float>(i),
                    std::max(bottom(std::max(i - 1, 0)), bottom(std::min(i, width - 1))));
    band.lineTo(0.0f, std::max(bottom(0), top(width)));
    band.closeSubPath();
    g.fillPath(band);
}
