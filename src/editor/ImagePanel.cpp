/*
 * Sizes itself to one embedded image and shows it. SVG text, or any asset the UI cache already
 * holds, becomes a child drawing shifted so its content area starts at the panel's corner. A
 * bitmap is loaded through the image cache and drawn by paint at full or half size. setImage picks
 * the path, and the members it fills tell paint what to draw.
 */
#include "editor/ImagePanel.h"

#include "resources/EmbeddedResource.h"
#include "shell/ServiceProvider.h"
#include "ui/elements/Svg.h"
#include "ui/elements/UiCache.h"

ImagePanel::ImagePanel(ServiceProvider& services) : HxComponent(services) {}

ImagePanel::~ImagePanel() = default;

bool ImagePanel::isSvg(EmbeddedResource const& asset)
{
    auto const bytes = asset.bytes();
    return bytes.starts_with("<?") || bytes.starts_with("<svg");
}

void ImagePanel::setImage(EmbeddedResource const& asset, bool half)
{
    auto& cache = getServices().getService<UiCache>(ServiceDomain::ui);
    if (isSvg(asset) || cache.contains(asset))
    {
        auto svg = cache.createSvg(asset);
        auto const area = svg->getContentArea();
        auto const origin = svg->getOriginInComponent();
        svg->setTopLeftPosition(-origin.x, -origin.y);
        svg->setVisible(true);
        drawable = svg.release();
        addChildComponent(drawable, 0);
        setSize(area.getWidth(), area.getHeight());
        return;
    }
    image = juce::ImageCache::getFromMemory(asset.data, asset.size);
    halfSize = half;
    // With halfSize a 400 by 300 bitmap gives a 200 by 150 panel, and paint scales it by 0.5 to
    // fit.
    auto const scale = halfSize ? 2 : 1;
    setSize(image.getWidth() / scale, image.getHeight() / scale);
}

void ImagePanel::paint(juce::Graphics& g)
{
    if (!image.isValid() || g.getClipBounds().isEmpty())
        return;
    if (!halfSize)
    {
        g.drawImageAt(image, 0, 0);
        return;
    }
    g.setImageResamplingQuality(juce::Graphics::highResamplingQuality);
    g.drawImageTransformed(image, juce::AffineTransform::scale(0.5f));
}
