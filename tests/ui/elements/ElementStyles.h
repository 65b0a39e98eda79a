/*
 * Supplies fixed colours, sizes and text kinds for the element tests, built through the shared
 * attribute lists so painted pixels and measured sizes can be compared against known values.
 * Members that are not overrides serve as style functions the tests name directly, some taking
 * arguments to vary one attribute.
 */
#pragma once

#include "ui/services/CreateFont.h"
#include "ui/style/Attributes.h"
#include "ui/style/BaseStyles.h"
#include "ui/style/StylesBase.h"

// The style sheet of the element tests: plain colours that pixels can be checked against.
class ElementStyles : public BaseStyles, public StylesBase
{
public:
    static inline juce::Colour const text{0xffffffff};
    static inline juce::Colour const link{0xff0000ff};
    static inline juce::Colour const linkOver{0xffff0000};
    static inline juce::Colour const emphasis{0xffffff00};

    int sheetVersion() const override { return 0; }

    AttributeList largeText() const override
    {
        namespace Text = Attributes::TextElement;
        // Font size 5 with top-left justification keeps the text at a known place for pixel
        // checks.
        return {{Text::FONT, createFont(5, 0)},
                {Text::COLOUR, text},
                {Text::JUSTIFICATION, juce::Justification(juce::Justification::topLeft)}};
    }

    // A link kind gives a normal colour and an over colour; the text kinds give just one emphasis
    // colour.
    AttributeListSet largeLinkKinds() const override { return {kind(link), kind(linkOver)}; }
    AttributeListSet largeTextKinds() const override { return {kind(emphasis)}; }

    // A kind registered with no variants at all.
    AttributeListSet emptyKinds() const { return {}; }

    static inline juce::Colour const first{0xffff0000};
    static inline juce::Colour const second{0xff0000ff};
    static inline juce::Colour const firstOver{0xff00ff00};

    AttributeList gradient() const
    {
        namespace Gradient = Attributes::GradientElement;
        // Only the first colour has an over variant; B has none.
        return {{Gradient::A, first}, {Gradient::B, second}, {Gradient::A_OVER, firstOver}};
    }

    static inline juce::Colour const ring{0xff00ff00};

    AttributeList ringStyle() const
    {
        namespace Ring = Attributes::RingElement;
        // The ring is drawn with a 4-pixel band in one colour.
        return {{Ring::NORMAL, ring}, {Ring::WIDTH, 4.0f}};
    }

    static inline juce::Colour const wave{0xffffffff};

    // Thickness in the ON states when `on` is set.
    AttributeList waveStyle(bool on) const
    {
        namespace Wave = Attributes::WaveElement;
        AttributeList style{
            {Wave::NORMAL, wave}, {Wave::THICKNESS, 1.5f}, {Wave::BORDERS, juce::BorderSize<float>(1.0f)}};
        if (on)
            style.set(Wave::THICKNESS_ON, 2.0f);
        return style;
    }

    // Unset values when `held` is false.
    AttributeList tipViewStyle(bool held, int blendWidth, int millisecondsPerPixel, int scrollDelay) const
    {
        namespace Tip = Attributes::TipView;
        if (!held)
            return {};
        return {{Tip::BLEND_WIDTH, blendWidth},
                {Tip::MILLISECONDS_PER_PIXEL, millisecondsPerPixel},
                {Tip::SCROLL_DELAY, scrollDelay}};
    }

    // Every kind uses the same font size as the large text, so only the colour tells kinds apart.
    static AttributeList kind(juce::Colour colour)
    {
        namespace Kind = Attributes::TextElementKind;
        return {{Kind::KIND_FONT, createFont(5, 0)}, {Kind::KIND_COLOUR, colour}};
    }
};
