/*
 * Parses each embedded SVG resource once and keeps it, keyed by the resource's address, for
 * building Svg objects. A resource that does not parse into a composite drawing is cached as an
 * empty one, so find always returns a drawing.
 */
#include "ui/elements/UiCache.h"

namespace
{
// JUCE's SVG reader makes the root of every drawing a composite; anything else is not an SVG drawing.
std::unique_ptr<juce::DrawableComposite> parseSvg(const EmbeddedResource& resource)
{
    // No data, or a size that is not positive, counts as a broken asset.
    if (resource.data == nullptr || resource.size <= 0)
        return {};
    const auto text = juce::String::createStringFromData(resource.data, resource.size);
    const auto root = juce::XmlDocument::parse(text);
    if (root == nullptr)
        return {};
    auto drawable = juce::Drawable::createFromSVG(*root);
    if (dynamic_cast<juce::DrawableComposite*>(drawable.get()) == nullptr)
        return {};
    return std::unique_ptr<juce::DrawableComposite>(
        static_cast<juce::DrawableComposite*>(drawable.release()));
}

std::unique_ptr<juce::DrawableComposite> createEmptyDrawing()
{
    auto drawing = std::make_unique<juce::DrawableComposite>();
    drawing->setContentArea({});
    drawing->resetBoundingBoxToContentArea();
    return drawing;
}
} // namespace

UiCache::UiCache() = default;

UiCache::~UiCache()
{
    // Drawings are destroyed newest first, before the map that points into them is cleared.
    while (!drawings.empty())
        drawings.pop_back();
    drawingsByResource.clear();
}

std::unique_ptr<Svg> UiCache::createSvg(const EmbeddedResource& resource, juce::Colour initialColour)
{
    const auto& cached = find(resource);
    auto svg = std::make_unique<Svg>(*cached.drawable, cached.contentArea);
    // An ARGB value of 0 means no initial colour was given, so setColour is skipped.
    if (initialColour.getARGB() != 0)
        svg->setColour(0, initialColour);
    return svg;
}

bool UiCache::contains(const EmbeddedResource& resource) const
{
    return drawingsByResource.find(&resource) != drawingsByResource.end();
}

const UiCache::CachedDrawing& UiCache::find(const EmbeddedResource& resource)
{
    // Keyed by address, so two resources with equal bytes are parsed and stored separately.
    if (const auto found = drawingsByResource.find(&resource); found != drawingsByResource.end())
        return *found->second;

    drawings.push_back(parse(resource));
    // The map only borrows the pointer; drawings owns it.
    drawingsByResource.emplace(&resource, drawings.back().get());
    return *drawings.back();
}

std::unique_ptr<UiCache::CachedDrawing> UiCache::parse(const EmbeddedResource& resource)
{
    auto drawing = std::make_unique<CachedDrawing>();
    drawing->drawable = parseSvg(resource);
    // Assets are our own data, but a broken one must not take the host down: it shows nothing.
    if (drawing->drawable == nullptr)
        drawing->drawable = createEmptyDrawing();
    // The content area is the drawing's bounds rounded to whole pixels; the empty drawing gives an
    // empty area.
    const auto area = drawing->drawable->getBoundingBox().getBoundingBox();
    drawing->contentArea = {juce::roundToInt(area.getX()), juce::roundToInt(area.getY()),
                            juce::roundToInt(area.getWidth()), juce::roundToInt(area.getHeight())};
    return drawing;
}
