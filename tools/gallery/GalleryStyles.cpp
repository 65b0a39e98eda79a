/*
 * Supplies the gallery's looks as attribute lists that pair element attributes (per-state colours,
 * corners, fonts, justification, borders) with values. Each method builds a fresh list on every
 * call. Elements take a pointer to one of these methods, as GallerySvgSection does with
 * &GalleryStyles::svgButtonBack, and read the list when they are styled. A list sets only the
 * states its look needs, and the toolkit resolves the rest. swatch is the one method that takes an
 * argument, and it picks from a small fixed palette.
 */
#include "GalleryStyles.h"

#include "ui/services/CreateFont.h"
#include "ui/style/Attributes.h"

#include <array>

namespace Back = Attributes::BackgroundElement;
namespace Label = Attributes::LabelElement;
namespace BoxAttributes = Attributes::Box;
namespace Svgs = Attributes::SvgElement;

AttributeList GalleryStyles::galleryBack() const
{
    return {{Back::NORMAL, juce::Colour(0xFF19191C)}};
}

AttributeList GalleryStyles::swatch(int shade) const
{
    // The palette is static, so it is built once. The shade is cast to size_t and reduced modulo
    // the palette size, so any int lands in range: shade 5 gives entry 1, and -1 becomes SIZE_MAX,
    // which gives entry 3.
    static std::array<juce::uint32, 4> const shades{0xFF29292C, 0xFF575759, 0xFF878387, 0xFFFFE12E};
    return {{Back::NORMAL, juce::Colour(shades[static_cast<size_t>(shade) % shades.size()])},
            {Back::CORNERS, Corners{3.0f}}};
}

AttributeList GalleryStyles::pill() const
{
    // Uses the same accent colour as buttonBack's ON state, with Corners::fullyRound in place of a
    // numeric radius.
    return {{Back::NORMAL, juce::Colour(0xFFFFE12E)}, {Back::CORNERS, Corners{Corners::fullyRound}}};
}

// NORMAL, OVER, DOWN and ON are set; the other states fall back along the toolkit's chain.
AttributeList GalleryStyles::buttonBack() const
{
    // ON_DOWN and DISABLED are given here as well. The radius of 4 is one more than the 3 used by
    // swatches, SVG buttons and selects.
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
    // Sets only NORMAL, OVER and DOWN, so an ON or disabled pill button shows whatever the
    // toolkit's fallback gives for those states.
    return {{Back::NORMAL, juce::Colour(0xFF575759)},
            {Back::OVER, juce::Colour(0xFF6E6E72)},
            {Back::DOWN, juce::Colour(0xFF3A3A3C)},
            {Back::CORNERS, Corners{Corners::fullyRound}}};
}

AttributeList GalleryStyles::buttonLabel() const
{
    // The ON text is black so that it stays readable on buttonBack's accent-coloured ON back.
    return {{Label::NORMAL, juce::Colour(0xB2FFFFFF)},
            {Label::OVER, juce::Colour(0xFFFFFFFF)},
            {Label::ON, juce::Colour(0xFF000000)},
            {Label::DISABLED, juce::Colour(0x4CFFFFFF)},
            {Label::FONT, createFont(2, juce::Font::bold)}};
}

AttributeList GalleryStyles::caption() const
{
    // The style flag 0 is juce::Font::plain's value.
    return {{Label::NORMAL, juce::Colour(0xFF878387)},
            {Label::FONT, createFont(1, 0)},
            {Label::JUSTIFICATION, juce::Justification(juce::Justification::centredLeft)}};
}

AttributeList GalleryStyles::panelBox() const
{
    // Uses the Box attributes (BACK, CORNERS) rather than BackgroundElement's, because this
    // overrides the base sheet's panel box.
    return {{BoxAttributes::BACK, juce::Colour(0xFF232326)}, {BoxAttributes::CORNERS, Corners{6.0f}}};
}

AttributeList GalleryStyles::svgButtonBack() const
{
    // ON has its own shade, so the flipped "bandOn" button in the SVG section stays distinct from
    // a hovered one.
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
    // Only NORMAL and OVER are listed. On hover the pointer and the rim swap colours, while the
    // body and the cap stay the same.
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
    // FONT is given as the plain number 1 here, where the other labels pass a createFont result.
    return {{Label::NORMAL, juce::Colour(0xFF878387)}, {Label::FONT, 1}};
}

AttributeList GalleryStyles::selectCaption() const
{
    // juce::BorderSize takes top, left, bottom, right, so this keeps the caption 8 px from the
    // control's left edge.
    return {{Label::NORMAL, juce::Colour(0x80FFFFFF)},
            {Label::FONT, createFont(8, juce::Font::plain)},
            {Label::JUSTIFICATION, juce::Justification(juce::Justification::centredLeft)},
            {Label::BORDERS, juce::BorderSize<float>(0.0f, 8.0f, 0.0f, 0.0f)}};
}

// The arrow sits at the right edge; it turns up and yellow while the menu is open.
AttributeList GalleryStyles::selectArrow() const
{
    // The right border of 8 keeps the right-justified arrow off the control's edge.
    return {{Svgs::NORMAL, juce::Colour(0xB2FFFFFF)},
            {Svgs::OVER, juce::Colours::white},
            {Svgs::ON, juce::Colour(0xFFFFE12E)},
            {Svgs::DISABLED, juce::Colour(0x4CFFFFFF)},
            {Svgs::JUSTIFICATION, juce::Justification(juce::Justification::centredRight)},
            {Svgs::BORDERS, juce::BorderSize<float>(0.0f, 0.0f, 0.0f, 8.0f)}};
}

AttributeList GalleryStyles::selectValue() const
{
    // The right border of 24 keeps the right-justified value clear of the arrow, which sits 8 px
    // in from the same edge.
    return {{Label::NORMAL, juce::Colour(0xE6FFFFFF)},
            {Label::ON, juce::Colour(0xFFFFE12E)},
            {Label::FONT, createFont(2, juce::Font::plain)},
            {Label::JUSTIFICATION, juce::Justification(juce::Justification::centredRight)},
            {Label::BORDERS, juce::BorderSize<float>(0.0f, 0.0f, 0.0f, 24.0f)}};
}

AttributeList GalleryStyles::selectBack() const
{
    // ON gets a lighter back, so a select whose menu is open stands apart from a hovered one.
    return {{Back::NORMAL, juce::Colour(0xFF29292C)},
            {Back::OVER, juce::Colour(0xFF333335)},
            {Back::ON, juce::Colour(0xFF3A3A3E)},
            {Back::CORNERS, Corners{3.0f}}};
}

// Top left of the space right of the text, a little apart from it; yellow, black when highlighted.
AttributeList GalleryStyles::menuIcon() const
{
    namespace Menu = Attributes::MenuBuilder;
    // Top border 1 and left border 8, with top-left justification, place the icon as described
    // above.
    return {{Menu::JUSTIFICATION, juce::Justification(juce::Justification::topLeft)},
            {Menu::BORDERS, juce::BorderSize<float>(1.0f, 8.0f, 0.0f, 0.0f)},
            {Menu::ICON_NORMAL, juce::Colour(0xFFFFE12E)},
            {Menu::ICON_HOVER, juce::Colours::black}};
}

// NORMAL, OVER, DOWN and ON are set; the other states fall back along the toolkit's chain.
