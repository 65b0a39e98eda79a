#include "GalleryStyles.h"

#include "ui/style/Attributes.h"

#include <array>

namespace Back = Attributes::BackgroundElement;

AttributeList GalleryStyles::galleryBack() const
{
    return {{Back::NORMAL, juce::Colour(0xFF19191C)}};
}

AttributeList GalleryStyles::swatch(int shade) const
{
    static std::array<juce::uint32, 4> const shades{0xFF29292C, 0xFF575759, 0xFF878387, 0xFFFFE12E};
    return {{Back::NORMAL, juce::Colour(shades[static_cast<size_t>(shade) % shades.size()])},
            {Back::CORNERS, Corners{3.0f}}};
}

AttributeList GalleryStyles::pill() const
{
    return {{Back::NORMAL, juce::Colour(0xFFFFE12E)}, {Back::CORNERS, Corners{Corners::fullyRound}}};
}
