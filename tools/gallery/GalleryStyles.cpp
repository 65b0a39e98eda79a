#include "GalleryStyles.h"

#include "ui/services/CreateFont.h"
#include "ui/style/Attributes.h"

#include <array>

namespace Back = Attributes::BackgroundElement;
namespace BoxAttributes = Attributes::Box;
namespace Gradient = Attributes::GradientElement;
namespace Label = Attributes::LabelElement;
namespace Ring = Attributes::RingElement;
namespace Svgs = Attributes::SvgElement;
namespace Text = Attributes::TextElement;
namespace TextKind = Attributes::TextElementKind;
namespace Tip = Attributes::TipView;
namespace Wave = Attributes::WaveElement;

namespace
{
juce::Colour const accent{0xFFFFE12E};
juce::Colour const textGrey{0xFF878387};
juce::Colour const linkBlue{0xFF6FB7FF};

AttributeList textKind(juce::Font font, juce::Colour colour)
{
    return {{TextKind::KIND_FONT, std::move(font)}, {TextKind::KIND_COLOUR, colour}};
}
} // namespace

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

AttributeList GalleryStyles::knobBack() const
{
    return {{Back::NORMAL, juce::Colour(0xFF333333)},
            {Back::OVER, juce::Colour(0xFF3A3A3A)},
            {Back::CORNERS, Corners{Corners::fullyRound}}};
}

AttributeList GalleryStyles::knobRing() const
{
    return {{Ring::WIDTH, 4.0f}, {Ring::NORMAL, accent}, {Ring::DISABLED, textGrey}};
}

AttributeList GalleryStyles::knobCaption() const
{
    return {{Label::NORMAL, textGrey}, {Label::FONT, createFont(8, 0)}};
}

AttributeList GalleryStyles::accentFade() const
{
    return {{Gradient::A, accent}, {Gradient::B, accent.withAlpha(0.0f)}, {Gradient::CORNERS, Corners{3.0f}}};
}

AttributeList GalleryStyles::waveButtonBack() const
{
    return {{Back::NORMAL, juce::Colour(0xFF282828)},
            {Back::OVER, juce::Colour(0xFF303030)},
            {Back::ON, accent},
            {Back::CORNERS, Corners{2.0f}}};
}

AttributeList GalleryStyles::waveItem() const
{
    return {{Wave::THICKNESS, 1.5f},
            {Wave::THICKNESS_ON, 2.3f},
            {Wave::NORMAL, juce::Colour(0xFF7E7E7E)},
            {Wave::OVER, juce::Colour(0xFFBFBFBF)},
            {Wave::DOWN, juce::Colour(0xFFFFFFFF)},
            {Wave::ON, juce::Colour(0xFF000000)},
            {Wave::BORDERS, juce::BorderSize<float>(3.5f, 3.0f, 3.5f, 3.0f)}};
}

AttributeList GalleryStyles::tipText() const
{
    return {{Text::FONT, createFont(2, 0)},
            {Text::BORDERS, juce::BorderSize<float>(2.0f, 6.0f, 2.0f, 6.0f)},
            {Text::JUSTIFICATION, juce::Justification(juce::Justification::topLeft)},
            {Text::COLOUR, textGrey}};
}

AttributeListSet GalleryStyles::tipTextKinds() const
{
    return {textKind(createFont(2, juce::Font::bold), juce::Colours::white)};
}

AttributeList GalleryStyles::tipFade() const
{
    return {{Gradient::A, juce::Colours::black}, {Gradient::B, juce::Colours::black.withAlpha(0.0f)}};
}

AttributeList GalleryStyles::tipView() const
{
    return {{Tip::MILLISECONDS_PER_PIXEL, 18},
            {Tip::SCROLL_DELAY, 1500},
            {Tip::BLEND_WIDTH, 15},
            {Tip::JUSTIFICATION, juce::Justification(juce::Justification::centred)}};
}

AttributeList GalleryStyles::tipBack() const
{
    return {{Back::NORMAL, juce::Colour(0xCC101010)}};
}

AttributeList GalleryStyles::largeText() const
{
    return {{Text::FONT, createFont(4, 0)},
            {Text::JUSTIFICATION, juce::Justification(juce::Justification::topLeft)},
            {Text::COLOUR, juce::Colour(0xB2FFFFFF)}};
}

AttributeListSet GalleryStyles::largeTextKinds() const
{
    return {textKind(createFont(4, juce::Font::bold), juce::Colour(0xCCFFFFFF))};
}

AttributeListSet GalleryStyles::largeLinkKinds() const
{
    return {textKind(createFont(4, 0), linkBlue), textKind(createFont(4, 0), accent)};
}

// NORMAL, OVER, DOWN and ON are set; the other states fall back along the toolkit's chain.
AttributeList GalleryStyles::buttonBack() const
{
    return {{Back::NORMAL, juce::Colour(0xFF333335)},
            {Back::OVER, juce::Colour(0xFF4A4A4E)},
            {Back::DOWN, juce::Colour(0xFF202022)},
            {Back::ON, juce::Colour(0xFFFFE12E)},
            {Back::ON_DOWN, juce::Colour(0xFFC8B020)},
            {Back::DISABLED, juce::Colour(0xFF242426)},
            {Back::CORNERS, Corners{4.0f}}};
}

AttributeList GalleryStyles::pillButtonBack() const
{
    return {{Back::NORMAL, juce::Colour(0xFF575759)},
            {Back::OVER, juce::Colour(0xFF6E6E72)},
            {Back::DOWN, juce::Colour(0xFF3A3A3C)},
            {Back::CORNERS, Corners{Corners::fullyRound}}};
}

AttributeList GalleryStyles::buttonLabel() const
{
    return {{Label::NORMAL, juce::Colour(0xB2FFFFFF)},
            {Label::OVER, juce::Colour(0xFFFFFFFF)},
            {Label::ON, juce::Colour(0xFF000000)},
            {Label::DISABLED, juce::Colour(0x4CFFFFFF)},
            {Label::FONT, createFont(2, juce::Font::bold)}};
}

AttributeList GalleryStyles::caption() const
{
    return {{Label::NORMAL, juce::Colour(0xFF878387)},
            {Label::FONT, createFont(1, 0)},
            {Label::JUSTIFICATION, juce::Justification(juce::Justification::centredLeft)}};
}

AttributeList GalleryStyles::panelBox() const
{
    return {{BoxAttributes::BACK, juce::Colour(0xFF232326)}, {BoxAttributes::CORNERS, Corners{6.0f}}};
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
    return {{Label::NORMAL, juce::Colour(0xFF878387)}, {Label::FONT, 1}};
}

AttributeList GalleryStyles::selectCaption() const
{
    return {{Label::NORMAL, juce::Colour(0x80FFFFFF)},
            {Label::FONT, createFont(8, juce::Font::plain)},
            {Label::JUSTIFICATION, juce::Justification(juce::Justification::centredLeft)},
            {Label::BORDERS, juce::BorderSize<float>(0.0f, 8.0f, 0.0f, 0.0f)}};
}

// The arrow sits at the right edge; it turns up and yellow while the menu is open.
AttributeList GalleryStyles::selectArrow() const
{
    return {{Svgs::NORMAL, juce::Colour(0xB2FFFFFF)},
            {Svgs::OVER, juce::Colours::white},
            {Svgs::ON, juce::Colour(0xFFFFE12E)},
            {Svgs::DISABLED, juce::Colour(0x4CFFFFFF)},
            {Svgs::JUSTIFICATION, juce::Justification(juce::Justification::centredRight)},
            {Svgs::BORDERS, juce::BorderSize<float>(0.0f, 0.0f, 0.0f, 8.0f)}};
}

AttributeList GalleryStyles::selectValue() const
{
    return {{Label::NORMAL, juce::Colour(0xE6FFFFFF)},
            {Label::ON, juce::Colour(0xFFFFE12E)},
            {Label::FONT, createFont(2, juce::Font::plain)},
            {Label::JUSTIFICATION, juce::Justification(juce::Justification::centredRight)},
            {Label::BORDERS, juce::BorderSize<float>(0.0f, 0.0f, 0.0f, 24.0f)}};
}

AttributeList GalleryStyles::selectBack() const
{
    return {{Back::NORMAL, juce::Colour(0xFF29292C)},
            {Back::OVER, juce::Colour(0xFF333335)},
            {Back::ON, juce::Colour(0xFF3A3A3E)},
            {Back::CORNERS, Corners{3.0f}}};
}

// Top left of the space right of the text, a little apart from it; yellow, black when highlighted.
AttributeList GalleryStyles::menuIcon() const
{
    namespace Menu = Attributes::MenuBuilder;
    return {{Menu::JUSTIFICATION, juce::Justification(juce::Justification::topLeft)},
            {Menu::BORDERS, juce::BorderSize<float>(1.0f, 8.0f, 0.0f, 0.0f)},
            {Menu::ICON_NORMAL, juce::Colour(0xFFFFE12E)},
            {Menu::ICON_HOVER, juce::Colours::black}};
}

// NORMAL, OVER, DOWN and ON are set; the other states fall back along the toolkit's chain.
