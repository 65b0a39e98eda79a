/*
 * Supplies the product's style records. Each method returns an AttributeList, or a set of them,
 * that maps an element's attribute keys to colours, fonts, borders, corners or numbers, mostly per
 * interaction state (NORMAL, OVER, DOWN, ON, ON_OVER, ON_DOWN, DISABLED). The helpers textStyle,
 * textKinds, linkKinds and textEditor build the recurring text records from a font size index and
 * a colour, and the members accent and text feed several styles. Colours are 0xAARRGGBB words, so
 * 0xB2FFFFFF is white at alpha 178 of 255, about 70%.
 */
#include "editor/ProductStyles.h"

#include "ui/services/CreateFont.h"
#include "ui/style/Attributes.h"

#include <array>
#include <cmath>

namespace
{
namespace A = Attributes;

// Style flag passed to createFont; it has the same value as juce::Font::underlined.
constexpr int underlined = 4;

juce::Justification const topLeft{juce::Justification::topLeft};
juce::Justification const centredLeft{juce::Justification::centredLeft};
juce::Justification const centred{juce::Justification::centred};
juce::Justification const bottomLeft{juce::Justification::bottomLeft};
juce::Justification const bottomRight{juce::Justification::bottomRight};
juce::Justification const centredBottom{juce::Justification::centredBottom};

juce::Colour colour(juce::uint32 argb)
{
    return juce::Colour(argb);
}

// The order is top, left, bottom, right, as juce::BorderSize takes it: borders(2, 6, 2, 6) pads 2
// above and below and 6 at the sides.
juce::BorderSize<float> borders(float top, float left, float bottom, float right)
{
    return {top, left, bottom, right};
}

// The radius on all four corners.
Corners allCorners(float radius)
{
    // All four corner flags are set, so every corner gets the same radius.
    return Corners{radius, true, true, true, true};
}

// The size index selects one of createFont's sizes; flags 0 means a plain style.
std::optional<juce::Font> font(int sizeIndex, int styleFlags = 0)
{
    return createFont(sizeIndex, styleFlags);
}
} // namespace

juce::Colour ProductStyles::accentColour() const
{
    return accent;
}

juce::Colour ProductStyles::textColour() const
{
    return text;
}

juce::Colour ProductStyles::linkColour() const
{
    return colour(0xFFFFE12E);
}

juce::Colour ProductStyles::linkOverColour() const
{
    return colour(0xFFFFE650);
}

juce::Colour ProductStyles::shadeColour() const
{
    return colour(0xFF000000);
}

// Grey icon that turns white on hover; there is no DOWN entry.
AttributeList ProductStyles::iconButtonIcon() const
{
    return {{A::SvgElement::NORMAL, colour(0xFFBAB5BA)}, {A::SvgElement::OVER, colour(0xFFFFFFFF)}};
}

AttributeList ProductStyles::iconButtonBack() const
{
    // Alpha 0: the button background is fully transparent.
    return {{A::BackgroundElement::NORMAL, colour(0x00000000)}};
}

AttributeList ProductStyles::menuMarkerIcon() const
{
    return {{A::SvgElement::JUSTIFICATION, topLeft}};
}

AttributeList ProductStyles::accentButtonIcon() const
{
    // Each state gives a palette, recolouring palette entries 1 and 2; entry 2 uses the link
    // yellows, lightening from NORMAL to DOWN.
    return {{A::SvgElement::NORMAL, {{1, colour(0xFF383838)}, {2, colour(0xFFFFE12E)}}},
            {A::SvgElement::OVER, {{1, colour(0xFF414141)}, {2, colour(0xFFFFE650)}}},
            {A::SvgElement::DOWN, {{1, colour(0xFF595959)}, {2, colour(0xFFFFE75E)}}}};
}

AttributeList ProductStyles::greyButtonIcon() const
{
    return {{A::SvgElement::NORMAL, colour(0xFF545454)},
            {A::SvgElement::OVER, colour(0xFF636363)},
            {A::SvgElement::DOWN, colour(0xFF757575)}};
}

AttributeList ProductStyles::iconMenu() const
{
    // Top-left justified with 2 of border above and 3 on the left.
    return {{A::MenuBuilder::JUSTIFICATION, topLeft}, {A::MenuBuilder::BORDERS, borders(2, 3, 0, 0)}};
}

AttributeList ProductStyles::tipText() const
{
    // Size 2 text in the text colour, with 2 of padding above and below and 6 at the sides merged
    // into textStyle's zero-border list.
    return mergeAttributeLists(textStyle(2, textColour()), {{A::TextElement::BORDERS, borders(2, 6, 2, 6)}});
}

AttributeListSet ProductStyles::tipTextKinds() const
{
    // A single kind: bold size 2 in the text colour.
    return textKinds(2, textColour());
}

AttributeListSet ProductStyles::tipLinkKinds() const
{
    // Two kinds in bold size 2: the link colour, then the link-over colour.
    return linkKinds(2, juce::Font::bold);
}

AttributeList ProductStyles::tipFade() const
{
    // Runs from opaque shade to the same colour at alpha 0.
    return {{A::GradientElement::A, shadeColour()},
            {A::GradientElement::B, shadeColour().withAlpha(juce::uint8{0})}};
}

AttributeList ProductStyles::tipView() const
{
    // Both lists set TipView::JUSTIFICATION; which value stands depends on mergeAttributeLists.
    AttributeList const base{{A::TipView::MILLISECONDS_PER_PIXEL, 18},
                             {A::TipView::SCROLL_DELAY, 1500},
                             {A::TipView::BLEND_WIDTH, 15},
                             {A::TipView::JUSTIFICATION, centredLeft}};
    return mergeAttributeLists(base, {{A::TipView::JUSTIFICATION, centred}});
}

AttributeList ProductStyles::tipBack() const
{
    // Near-black at alpha 0xCC, 80% opaque.
    return {{A::BackgroundElement::NORMAL, colour(0xCC101010)}};
}

AttributeList ProductStyles::largeText() const
{
    // Body text is white at about 70% opacity, while its kinds are 80% and bold.
    return textStyle(4, colour(0xB2FFFFFF));
}

AttributeListSet ProductStyles::largeTextKinds() const
{
    return textKinds(4, colour(0xCCFFFFFF));
}

AttributeListSet ProductStyles::largeLinkKinds() const
{
    return linkKinds(4, 0);
}

AttributeList ProductStyles::smallText() const
{
    // Body and kind text use the same grey; only the kinds are bold.
    return textStyle(2, colour(0xFF878889));
}

AttributeListSet ProductStyles::smallTextKinds() const
{
    return textKinds(2, colour(0xFF878889));
}

AttributeListSet ProductStyles::smallLinkKinds() const
{
    return linkKinds(2, 0);
}

AttributeList ProductStyles::errorText() const
{
    // Error text and its kinds share one red.
    return textStyle(2, colour(0xFFC1343F));
}

AttributeListSet ProductStyles::errorTextKinds() const
{
    return textKinds(2, colour(0xFFC1343F));
}

AttributeListSet ProductStyles::errorLinkKinds() const
{
    return linkKinds(2, 0);
}

AttributeList ProductStyles::dialogButtonLabel() const
{
    namespace L = A::LabelElement;
    // White at about 70% normally, fully white in every pressed, hovered or on state, and 0x47
    // (about 28%) when disabled.
    return {{L::FONT, font(2)},
            {L::JUSTIFICATION, centred},
            {L::NORMAL, colour(0xB2FFFFFF)},
            {L::OVER, colour(0xFFFFFFFF)},
            {L::DOWN, colour(0xFFFFFFFF)},
            {L::ON, colour(0xFFFFFFFF)},
            {L::ON_OVER, colour(0xFFFFFFFF)},
            {L::ON_DOWN, colour(0xFFFFFFFF)},
            {L::DISABLED, colour(0x47FFFFFF)}};
}

AttributeList ProductStyles::dialogButtonIcon() const
{
    namespace S = A::SvgElement;
    // The icon takes the same colours per state as dialogButtonLabel.
    return {{S::JUSTIFICATION, centred},      {S::NORMAL, colour(0xB2FFFFFF)},
            {S::OVER, colour(0xFFFFFFFF)},    {S::DOWN, colour(0xFFFFFFFF)},
            {S::ON, colour(0xFFFFFFFF)},      {S::ON_OVER, colour(0xFFFFFFFF)},
            {S::ON_DOWN, colour(0xFFFFFFFF)}, {S::DISABLED, colour(0x47FFFFFF)}};
}

AttributeList ProductStyles::dialogButtonBack() const
{
    namespace B = A::BackgroundElement;
    // White overlays of rising alpha from NORMAL 0x0A (4%) to ON_DOWN 0x30 (19%); DISABLED is the
    // faintest at 0x05. All corners are rounded by 3.
    return {{B::CORNERS, allCorners(3)},      {B::NORMAL, colour(0x0AFFFFFF)},
            {B::OVER, colour(0x12FFFFFF)},    {B::DOWN, colour(0x1AFFFFFF)},
            {B::ON, colour(0x21FFFFFF)},      {B::ON_OVER, colour(0x29FFFFFF)},
            {B::ON_DOWN, colour(0x30FFFFFF)}, {B::DISABLED, colour(0x05FFFFFF)}};
}

AttributeList ProductStyles::dialogTitle() const
{
    namespace L = A::LabelElement;
    // Bold size 4 title in the accent colour.
    return {{L::FONT, font(4, juce::Font::bold)}, {L::JUSTIFICATION, topLeft}, {L::NORMAL, accentColour()}};
}

AttributeList ProductStyles::dialogOverlay() const
{
    // Black at alpha 0xD9, about 85% opaque.
    return {{A::Box::BACK, colour(0xD9000000)}};
}

AttributeList ProductStyles::dialogBox() const
{
    return {{A::Box::BACK, colour(0xFF19191C)}};
}

AttributeList ProductStyles::darkTextEditor() const
{
    // Black text, caret and selected text over the accent selection colour.
    return textEditor(colour(0xFF000000));
}

AttributeList ProductStyles::whiteFieldBack() const
{
    namespace B = A::BackgroundElement;
    // Opaque white with corners of 3.
    return {{B::CORNERS, allCorners(3)}, {B::NORMAL, colour(0xFFFFFFFF)}};
}

AttributeList ProductStyles::dimLabel() const
{
    namespace L = A::LabelElement;
    // Black at alpha 0x66 (40%), inset 4 from the top and left.
    return {{L::FONT, font(2)},
            {L::NORMAL, colour(0x66000000)},
            {L::JUSTIFICATION, topLeft},
            {L::BORDERS, borders(4, 4, 0, 0)}};
}

AttributeList ProductStyles::lightTextEditor() const
{
    // The light twin of darkTextEditor: white text, caret and selected text.
    return textEditor(colour(0xFFFFFFFF));
}

AttributeList ProductStyles::greyLabel() const
{
    namespace L = A::LabelElement;
    return {{L::FONT, font(2)},
            {L::NORMAL, colour(0xFF89898D)},
            {L::JUSTIFICATION, topLeft},
            {L::BORDERS, borders(4, 4, 0, 0)}};
}

AttributeList ProductStyles::centredGreyLabel() const
{
    namespace L = A::LabelElement;
    return {{L::FONT, font(2)}, {L::NORMAL, colour(0xFF888888)}, {L::JUSTIFICATION, centred}};
}

AttributeList ProductStyles::clearFieldBack() const
{
    namespace B = A::BackgroundElement;
    // Transparent, but with the same corners as whiteFieldBack.
    return {{B::CORNERS, allCorners(3)}, {B::NORMAL, colour(0x00000000)}};
}

AttributeList ProductStyles::listItemLabel() const
{
    namespace L = A::LabelElement;
    // Inset 1 above and below and 5 at the sides, left-aligned and vertically centred; about 70%
    // white, fully white when hovered or pressed.
    return {{L::FONT, font(2)},
            {L::BORDERS, borders(1, 5, 1, 5)},
            {L::JUSTIFICATION, centredLeft},
            {L::NORMAL, colour(0xB2FFFFFF)},
            {L::OVER, colour(0xFFFFFFFF)},
            {L::DOWN, colour(0xFFFFFFFF)}};
}

AttributeList ProductStyles::listItemIcon() const
{
    namespace S = A::SvgElement;
    return {{S::NORMAL, colour(0xB2FFFFFF)}, {S::OVER, colour(0xFFFFFFFF)}, {S::DOWN, colour(0xFFFFFFFF)}};
}

AttributeList ProductStyles::panelBox() const
{
    return {{A::Box::BACK, colour(0xFF29292C)}, {A::Box::CORNERS, allCorners(3)}};
}

AttributeList ProductStyles::selectCaption() const
{
    namespace L = A::LabelElement;
    // Font size 1 and 26 of bottom border with bottom-left justification. In a box 43 high the
    // caption occupies rows 1 to 17, above selectValue's area, which starts at 20.
    return {{L::FONT, font(1)},
            {L::BORDERS, borders(1, 7, 26, 7)},
            {L::JUSTIFICATION, bottomLeft},
            {L::NORMAL, colour(0xFF969696)}};
}

AttributeList ProductStyles::selectArrow() const
{
    namespace S = A::SvgElement;
    // Fully transparent when idle, so the arrow shows only when hovered, pressed or on. It is
    // lifted 2 off the bottom-right corner.
    return {{S::NORMAL, colour(0x00FFFFFF)},   {S::OVER, colour(0xFFFFFFFF)},
            {S::DOWN, colour(0xFFFFFFFF)},     {S::ON, colour(0xFFFFFFFF)},
            {S::ON_OVER, colour(0xFFFFFFFF)},  {S::ON_DOWN, colour(0xFFFFFFFF)},
            {S::BORDERS, borders(0, 0, 2, 0)}, {S::JUSTIFICATION, bottomRight}};
}

AttributeList ProductStyles::selectValue() const
{
    namespace L = A::LabelElement;
    // White value text in font size 4; accent when on and grey when disabled.
    return {{L::FONT, font(4)},
            {L::BORDERS, borders(20, 7, 5, 2)},
            {L::JUSTIFICATION, centredLeft},
            {L::NORMAL, colour(0xFFFFFFFF)},
            {L::ON, accentColour()},
            {L::DISABLED, colour(0xFF969696)}};
}

AttributeList ProductStyles::selectBack() const
{
    namespace B = A::BackgroundElement;
    // Transparent while idle, with white overlays of 7% and 13% on hover and press; DISABLED is
    // the same colour as panelBox.
    return {{B::NORMAL, colour(0x00000000)},   {B::OVER, colour(0x12FFFFFF)},
            {B::DOWN, colour(0x21FFFFFF)},     {B::ON, colour(0x00000000)},
            {B::ON_OVER, colour(0x12FFFFFF)},  {B::ON_DOWN, colour(0x21FFFFFF)},
            {B::DISABLED, colour(0xFF29292C)}, {B::CORNERS, allCorners(3)}};
}

AttributeList ProductStyles::linkLabel() const
{
    namespace L = A::LabelElement;
    // Underlined size 2 in the link colour, lighter on hover.
    return {{L::FONT, font(2, underlined)}, {L::NORMAL, linkColour()}, {L::OVER, linkOverColour()}};
}

AttributeList ProductStyles::darkButtonBack() const
{
    namespace B = A::BackgroundElement;
    // Hover and press are darker than normal. The ON states give another state's key instead of a
    // colour.
    return {{B::NORMAL, colour(0xFF3C3C3C)},
            {B::OVER, colour(0xFF2A2A2A)},
            {B::DOWN, colour(0xFF2A2A2A)},
            {B::ON, B::NORMAL},
            {B::ON_OVER, B::OVER},
            {B::ON_DOWN, B::DOWN},
            {B::DISABLED, colour(0xFF666666)}};
}

AttributeList ProductStyles::lightLabel() const
{
    namespace L = A::LabelElement;
    return {{L::FONT, font(2)}, {L::NORMAL, colour(0xFFD3D3D3)}};
}

AttributeList ProductStyles::lightToggleLabel() const
{
    namespace L = A::LabelElement;
    // Same light grey as lightLabel, with a separate colour when on.
    return {{L::FONT, font(2)}, {L::NORMAL, colour(0xFFD3D3D3)}, {L::ON, colour(0xFF00FFFF)}};
}

// Shared base for text blocks: zero borders, top-left justification, one font and colour.
AttributeList ProductStyles::textStyle(int sizeIndex, juce::Colour textColourToUse) const
{
    namespace T = A::TextElement;
    return {{T::FONT, font(sizeIndex)},
            {T::BORDERS, borders(0, 0, 0, 0)},
            {T::JUSTIFICATION, topLeft},
            {T::COLOUR, textColourToUse}};
}

AttributeListSet ProductStyles::textKinds(int sizeIndex, juce::Colour kindColour) const
{
    namespace K = A::TextElementKind;
    // One bold kind at the same size in its own colour.
    return {{{K::KIND_FONT, font(sizeIndex, juce::Font::bold)}, {K::KIND_COLOUR, kindColour}}};
}

AttributeListSet ProductStyles::linkKinds(int sizeIndex, int styleFlags) const
{
    namespace K = A::TextElementKind;
    // Two kinds with the same font: the first in the link colour, the second in the link-over
    // colour.
    return {{{K::KIND_FONT, font(sizeIndex, styleFlags)}, {K::KIND_COLOUR, linkColour()}},
            {{K::KIND_FONT, font(sizeIndex, styleFlags)}, {K::KIND_COLOUR, linkOverColour()}}};
}

AttributeList ProductStyles::textEditor(juce::Colour textColourToUse) const
{
    namespace E = A::EditorControl;
    // Text, caret and selected text share one colour. The selection background is the accent at
    // alpha 0x80 (50%), the caret is visible, and focusing selects everything.
    return {{E::FONT, font(2)},
            {E::TEXT, textColourToUse},
            {E::CARET, textColourToUse},
            {E::SELECTED_TEXT, textColourToUse},
            {E::SELECTED_TEXT_BACK, accentColour().withAlpha(juce::uint8{0x80})},
            {E::CARET_VISIBLE, true},
            {E::SELECT_ALL_WHEN_FOCUSED, true}};
}

AttributeList ProductStyles::mixRing() const
{
    // A ring 7 wide in the accent colour.
    return {{A::RingElement::WIDTH, 7.0f}, {A::RingElement::NORMAL, accent}};
}

AttributeList ProductStyles::mixKnobBack() const
{
    namespace S = A::SvgElement;
    // Palette entry 2 stays 0xFF1B1B1B in every state; entry 1 lightens from NORMAL to DOWN.
    return {{S::NORMAL, {{1, colour(0xFF333333)}, {2, colour(0xFF1B1B1B)}}},
            {S::OVER, {{1, colour(0xFF3A3A3A)}, {2, colour(0xFF1B1B1B)}}},
            {S::DOWN, {{1, colour(0xFF3F3F3F)}, {2, colour(0xFF1B1B1B)}}}};
}

AttributeList ProductStyles::mixKnobTop() const
{
    namespace S = A::SvgElement;
    // Like mixKnobBack, except DOWN paints palette entry 1 in the accent colour.
    return {{S::NORMAL, {{1, colour(0xFF333333)}, {2, colour(0xFF1B1B1B)}}},
            {S::OVER, {{1, colour(0xFF3A3A3A)}, {2, colour(0xFF1B1B1B)}}},
            {S::DOWN, {{1, accent}, {2, colour(0xFF1B1B1B)}}}};
}

AttributeList ProductStyles::mixCaption() const
{
    namespace L = A::LabelElement;
    // Bold size 4 in the text colour, centred at the bottom.
    return {{L::FONT, font(4, juce::Font::bold)}, {L::NORMAL, text}, {L::JUSTIFICATION, centredBottom}};
}

AttributeList ProductStyles::mixValue() const
{
    namespace L = A::LabelElement;
    return {{L::FONT, font(4, juce::Font::bold)},
            {L::NORMAL, colour(0xFFBAB5BA)},
            {L::OVER, colour(0xFFD1CDD1)},
            {L::DOWN, colour(0xFFD6D3D6)},
            {L::JUSTIFICATION, bottomLeft}};
}

AttributeList ProductStyles::bandButtonBack() const
{
    namespace B = A::BackgroundElement;
    // Fully rounded; no OVER entry. ON fills with the accent colour.
    return {{B::NORMAL, colour(0x1AFFFFFF)},
            {B::DOWN, colour(0x33FFFFFF)},
            {B::ON, accent},
            {B::CORNERS, allCorners(Corners::fullyRound)}};
}

AttributeList ProductStyles::bandButtonLabel() const
{
    namespace L = A::LabelElement;
    // Bold size 1 centred with 9 of side padding; black when on.
    return {{L::FONT, font(1, juce::Font::bold)}, {L::JUSTIFICATION, centred},   {L::NORMAL, text},
            {L::OVER, colour(0xFFAFACAF)},        {L::DOWN, colour(0xFFB8B6B8)}, {L::ON, colour(0xFF000000)},
            {L::BORDERS, borders(0, 9, 0, 9)}};
}

AttributeList ProductStyles::bandSliderBack() const
{
    namespace B = A::BackgroundElement;
    return {{B::NORMAL, colour(0xFF282828)}, {B::CORNERS, allCorners(5)}};
}

AttributeList ProductStyles::bandSliderBar() const
{
    namespace B = A::BackgroundElement;
    // Accent bar, grey when disabled; its corners of 5 match bandSliderBack.
    return {{B::NORMAL, accent}, {B::DISABLED, colour(0xFF3E3E3E)}, {B::CORNERS, allCorners(5)}};
}

AttributeList ProductStyles::bandSliderKnob() const
{
    namespace S = A::SvgElement;
    // Palette entry 0 is always black; entry 1 is the body and entry 2 the mark.
    auto const knob = [](juce::uint32 body, juce::uint32 mark) -> Palette {
        return {{0, colour(0xFF000000)}, {1, colour(body)}, {2, colour(mark)}};
    };
    // Only DOWN gives the mark the link yellow; the other states keep it at 0xFF1B1B1B.
    return {{S::NORMAL, knob(0xFF4C4C4C, 0xFF1B1B1B)},
            {S::OVER, knob(0xFF565656, 0xFF1B1B1B)},
            {S::DOWN, knob(0xFF5E5E5E, 0xFFFFE12E)},
            {S::DISABLED, knob(0xFF373737, 0xFF1B1B1B)}};
}

AttributeList ProductStyles::bandFrequencyValue() const
{
    namespace L = A::LabelElement;
    // Size 2 value anchored bottom-right, lightening on hover and press.
    return {{L::FONT, font(2)},
            {L::JUSTIFICATION, bottomRight},
            {L::NORMAL, colour(0xFFBAB5BA)},
            {L::OVER, colour(0xFFD1CDD1)},
            {L::DOWN, colour(0xFFD6D3D6)}};
}

AttributeList ProductStyles::toggleIcon() const
{
    namespace S = A::SvgElement;
    // On states use the accent colour, with a lighter yellow on hover and press.
    return {{S::NORMAL, colour(0xFFBAB5BA)},  {S::OVER, colour(0xFFFFFFFF)},
            {S::DOWN, colour(0xFFFFFFFF)},    {S::ON, accent},
            {S::ON_OVER, colour(0xFFFFE341)}, {S::ON_DOWN, colour(0xFFFFE341)}};
}

AttributeList ProductStyles::buttonBack() const
{
    namespace B = A::BackgroundElement;
    // Dark grey fill, slightly lighter on hover and press, accent when on, corners of 2.
    return {{B::NORMAL, colour(0xFF282828)},
            {B::OVER, colour(0xFF303030)},
            {B::DOWN, colour(0xFF303030)},
            {B::ON, accent},
            {B::CORNERS, allCorners(2)}};
}

AttributeList ProductStyles::buttonIcon() const
{
    namespace S = A::SvgElement;
    // Grey icon, brighter on hover and white when pressed or on.
    return {{S::NORMAL, colour(0xFF7E7E7E)},
            {S::OVER, colour(0xFFBFBFBF)},
            {S::DOWN, colour(0xFFFFFFFF)},
            {S::ON, colour(0xFFFFFFFF)}};
}

AttributeList ProductStyles::waveSelectorItem() const
{
    namespace W = A::WaveElement;
    // The wave line thickens from 1.5 to 2.3 when on and turns black.
    return {{W::THICKNESS, 1.5f},
            {W::THICKNESS_ON, 2.3f},
            {W::NORMAL, colour(0xFF7E7E7E)},
            {W::OVER, colour(0xFFBFBFBF)},
            {W::DOWN, colour(0xFFFFFFFF)},
            {W::ON, colour(0xFF000000)},
            {W::BORDERS, borders(3.5f, 3, 3.5f, 3)}};
}

AttributeList ProductStyles::selectorItemBack() const
{
    namespace B = A::BackgroundElement;
    // Transparent until hovered (10% white) or pressed (20%); accent when on, with fully round
    // corners.
    return {{B::NORMAL, colour(0x00000000)},
            {B::OVER, colour(0x1AFFFFFF)},
            {B::DOWN, colour(0x33FFFFFF)},
            {B::ON, accent},
            {B::CORNERS, allCorners(Corners::fullyRound)}};
}

AttributeList ProductStyles::selectorItemLabel() const
{
    namespace L = A::LabelElement;
    // Bold size 1 centred; black when on.
    return {{L::FONT, font(1, juce::Font::bold)}, {L::JUSTIFICATION, centred},
            {L::NORMAL, colour(0xFFBAB5BA)},      {L::OVER, colour(0xFFD1CDD1)},
            {L::DOWN, colour(0xFFD6D3D6)},        {L::ON, colour(0xFF000000)}};
}

AttributeList ProductStyles::oscilloscope() const
{
    // Sets VIEW_MODE to 1.
    return {{A::OscilloscopeView::VIEW_MODE, 1}};
}

AttributeList ProductStyles::oscilloscopeLayer(Defs::OscilloscopeLayer layer) const
{
    // Built once on first call. The cast below indexes three entries, so each
    // Defs::OscilloscopeLayer value must be 0, 1 or 2.
    static std::array<AttributeList, 3> const table = []
    {
        auto const entry = [](juce::Colour base, float alpha, bool drawLineWhenClear) -> AttributeList
        {
            // Alpha is clamped to 0..1 and rounded: 0.8 gives 204 and 0.4 gives 102.
            auto const alphaByte =
                static_cast<juce::uint8>(std::nearbyint(juce::jlimit(0.0f, 1.0f, alpha) * 255.0f));
            return {{A::Layer::COLOUR, LayerColour{base.withAlpha(alphaByte), std::nullopt}},
                    {A::Layer::DRAW_LINE_WHEN_CLEAR, drawLineWhenClear}};
        };
        // The first two layers draw a line when their buffer is cleared; the yellow third does
        // not.
        return std::array<AttributeList, 3>{entry(colour(0xFF282828), 0.8f, true),
                                            entry(colour(0xFFBAB5BA), 0.8f, true),
                                            entry(colour(0xFFFFE12E), 0.4f, false)};
    }();
    return table[static_cast<size_t>(layer)];
}

AttributeList ProductStyles::triggerHintBox() const
{
    // Same translucent near-black as tipBack.
    return {{A::Box::BACK, colour(0xCC101010)}};
}

AttributeList ProductStyles::triggerHintLabel() const
{
    namespace L = A::LabelElement;
    // Centred size 2 text in the link yellow.
    return {{L::FONT, font(2)}, {L::JUSTIFICATION, centred}, {L::NORMAL, colour(0xFFFFE12E)}};
}

AttributeList ProductStyles::triggerHintHelpIcon() const
{
    namespace S = A::SvgElement;
    // Grey, white on hover and press.
    return {{S::NORMAL, colour(0xFFBAB5BA)}, {S::OVER, colour(0xFFFFFFFF)}, {S::DOWN, colour(0xFFFFFFFF)}};
}

AttributeList ProductStyles::waveControl() const
{
    namespace W = A::WaveControl;
    auto const wave = colour(0xB2FFFFFF);
    // The handles take the wave's colour at full brightness; bypassed, nearly without its hue.
    auto const handle = wave.withBrightness(1.0f);
    auto const bypassed =
        wave.withMultipliedSaturation(0.1f).withMultipliedBrightness(0.8f).withBrightness(1.0f);
    // Selection handles are about 40% opaque, or 70% when clicked, in either the plain or the
    // bypassed colour.
    return {{W::WAVE, wave},
            {W::PEN_PATH, colour(0xFFDDDDDD)},
            {W::PEN_BACKGROUND_LINE, colour(0x33FFFFFF)},
            {W::PEN_BACKGROUND, colour(0x1AFFFFFF)},
            {W::CROSSHAIRS, colour(0xFFA0A0A0)},
            {W::CURVE_HANDLE_SELECTION, handle.withAlpha(juce::uint8{0x66})},
            {W::CURVE_HANDLE_SELECTION_BYPASS, bypassed.withAlpha(juce::uint8{0x66})},
            {W::CURVE_HANDLE_SELECTION_CLICKED, handle.withAlpha(juce::uint8{0xB2})},
            {W::CURVE_HANDLE_SELECTION_CLICKED_BYPASS, bypassed.withAlpha(juce::uint8{0xB2})},
            {W::CURVE_HANDLE_POINT_1, colour(0xFFE0E0E0)},
            {W::CURVE_HANDLE_POINT_2, colour(0xF0FFFFFF)},
            {W::CURVE_HANDLE_POINT_3, colour(0xF0FFFFFF)},
            {W::CURVE_HANDLE_POINT_CONTOUR, colour(0x99000000)}};
}

AttributeList ProductStyles::waveCurve() const
{
    namespace C = A::WaveCurve;
    // Bypassed keeps a fifth of the accent's saturation and 80% of its brightness; the no-phase
    // variants reuse the normal pair.
    auto const bypassed = accent.withMultipliedSaturation(0.2f).withMultipliedBrightness(0.8f);
    return {{C::WAVE, accent},
            {C::WAVE_BYPASSED, bypassed},
            {C::WAVE_NO_PHASE, accent},
            {C::WAVE_NO_PHASE_BYPASSED, bypassed}};
}

AttributeList ProductStyles::waveSelection() const
{
    namespace S = A::WaveSelection;
    // About 70% white outline over a 12% white fill, with white handles outlined in black.
    return {{S::OUTLINE, colour(0xB2FFFFFF)},
            {S::FILL, colour(0x1FFFFFFF)},
            {S::HANDLE_FILL, colour(0xFFFFFFFF)},
            {S::HANDLE_OUTLINE, colour(0xFF000000)}};
}

AttributeList ProductStyles::wavePredefinedSelection() const
{
    namespace P = A::WavePredefinedSelection;
    // Positioner tints of the link yellow at 7%, 10% and 13%. The zone shows only when pressed, at
    // 6% white. The border strengthens from 30% through 50% to 70%.
    return {{P::POSITIONER, colour(0x12FFE12E)},      {P::POSITIONER_OVER, colour(0x1AFFE12E)},
            {P::POSITIONER_DOWN, colour(0x21FFE12E)}, {P::ZONE, colour(0x00FFFFFF)},
            {P::ZONE_OVER, colour(0x00FFFFFF)},       {P::ZONE_DOWN, colour(0x0FFFFFFF)},
            {P::BORDER, colour(0x4CFFFFFF)},          {P::BORDER_OVER, colour(0x80FFFFFF)},
            {P::BORDER_DOWN, colour(0xB2FFFFFF)}};
}

AttributeList ProductStyles::wavePhaseSlider() const
{
    namespace S = A::WavePhaseSlider;
    // Rounds corners by 2 for only the first and fourth of Corners' four flags; the overlay is
    // half-transparent black.
    return {{S::MARKER, colour(0xFFBAB5BA)},
            {S::MARKER_OVER, colour(0xFFD6D3D6)},
            {S::MARKER_DOWN, colour(0xFFD6D3D6)},
            {S::MARKER_BACK, colour(0xFF333333)},
            {S::MARKER_BACK_OVER, colour(0xFF3A3A3A)},
            {S::MARKER_BACK_DOWN, colour(0xFF3F3F3F)},
            {S::MARKER_BACK_CORNERS, Corners{2.0f, true, false, false, true}},
            {S::OVERLAY, colour(0x80000000)}};
}
