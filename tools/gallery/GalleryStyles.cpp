#include "GalleryStyles.h"

#include "ui/services/CreateFont.h"
#include "ui/style/Attributes.h"

#include <array>

namespace Back = Attributes::BackgroundElement;
namespace Label = Attributes::LabelElement;
namespace Svgs = Attributes::SvgElement;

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

AttributeList GalleryStyles::svgButtonBack() const
{
    return {{Back::NORMAL, juce::Colour(0xFF29292C)},
            {Back::OVER, juce::Colour(0xFF3A3A3E)},
            {Back::DOWN, juce::Colour(0xFF575759)},
            {Back::ON, juce::Colour(0xFF45454A)},
            {Back::CORNERS, Corners{3.0f}}};
}

// The arrows are drawn in one colour whose alpha the palette keeps.
AttributeList GalleryStyles::svgButtonArrow() const
{
    return {{Svgs::NORMAL, juce::Colour(0xB2FFFFFF)},  {Svgs::OVER, juce::Colours::white},
            {Svgs::DOWN, juce::Colour(0xFFFFE12E)},    {Svgs::ON, juce::Colour(0xFFFFE12E)},
            {Svgs::ON_OVER, juce::Colour(0xFFFFF0A0)}, {Svgs::DISABLED, juce::Colour(0x4CFFFFFF)}};
}

// Slots of the knob drawing: 1 pointer, 2 body, 3 rim, 7 cap.
AttributeList GalleryStyles::knobFace() const
{
    return {{Svgs::NORMAL,
             {{1, juce::Colours::white},
              {2, juce::Colour(0xFF333335)},
              {3, juce::Colour(0xFFFFE12E)},
              {7, juce::Colour(0xFF575759)}}},
            {Svgs::OVER,
             {{1, juce::Colour(0xFFFFE12E)},
              {2, juce::Colour(0xFF333335)},
              {3, juce::Colours::white},
              {7, juce::Colour(0xFF575759)}}}};
}

AttributeList GalleryStyles::svgCaption() const
{
    return {{Label::NORMAL, juce::Colour(0xB2FFFFFF)}, {Label::FONT, createFont(8, 0)}};
}
