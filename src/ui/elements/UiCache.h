#pragma once

#include "resources/EmbeddedResource.h"
#include "shell/Service.h"
#include "ui/elements/Svg.h"

#include <memory>
#include <unordered_map>
#include <vector>

// Parses each SVG asset once while the editor is open and hands out fresh copies of it. The cache keeps
// its parsed drawings: every caller gets its own Svg, which may outlive the cache.
class UiCache : public Service
{
public:
    TOVREL_SERVICE_INTERFACE(UiCache)

    UiCache();
    ~UiCache() override;

    // A new drawing of the asset, owned by the caller; an initial colour other than transparent black
    // colours slot 0. An asset that is no SVG gives an empty drawing with a zero content area.
    std::unique_ptr<Svg> createSvg(const EmbeddedResource& resource, juce::Colour initialColour = {});
    bool contains(const EmbeddedResource& resource) const;
    // How many assets were parsed; each at most once.
    int getNumParsed() const noexcept { return static_cast<int>(drawings.size()); }

private:
    struct CachedDrawing
    {
        std::unique_ptr<juce::DrawableComposite> drawable;
        juce::Rectangle<int> contentArea;
    };

    const CachedDrawing& find(const EmbeddedResource& resource);
    static std::unique_ptr<CachedDrawing> parse(const EmbeddedResource& resource);

    std::unordered_map<const EmbeddedResource*, CachedDrawing*> drawingsByResource;
    std::vector<std::unique_ptr<CachedDrawing>> drawings; // in the order they were parsed

    JUCE_DECLARE_NON_COPYABLE(UiCache)
};
