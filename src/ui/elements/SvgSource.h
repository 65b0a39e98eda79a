#pragma once

#include "resources/EmbeddedResource.h"
#include "ui/elements/SvgIndexedColourSpace.h"

// One SVG to show: an embedded asset and the colour space its drawn colours are read in.
struct SvgSource
{
    const EmbeddedResource* resource = nullptr;
    const Svg::IndexedColourSpace* colourSpace = &Svg::IndexedColourSpace::EMPTY();

    // The asset in the space its file name gives.
    static SvgSource of(const EmbeddedResource& resource)
    {
        return {&resource, &Svg::IndexedColourSpace::fromFileName(resource.name)};
    }
};
