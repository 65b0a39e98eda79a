/*
 * A test style sheet: fixed colours and the attribute lists that control tests pass as
 * member-function styles, each method building a fresh AttributeList on every call. It derives
 * from BaseStyles and StylesBase, overrides sheetVersion and panelBox, and groups lists into
 * AttributeListSets for tests that take several variants.
 */
#pragma once

#include "ui/services/CreateFont.h"
#include "ui/style/Attributes.h"
#include "ui/style/BaseStyles.h"
#include "ui/style/StylesBase.h"

// The colours the control tests look for, and a sheet that sets them.
namespace ControlColours
{
// Tests compare lookups with these exact values, so a fallback is told apart by which constant
// comes back.
inline juce::Colour const normal{0xff203040};
inline juce::Colour const over{0xff30a050};
inline juce::Colour const on{0xffd04020};
inline juce::Colour const labelNormal{0xffffffff};
inline juce::Colour const labelOver{0xffffe12e};
inline juce::Colour const labelOn{0xff000000};
inline juce::Colour const box{0xff606068};
} // namespace ControlColours

class ControlStyles : public BaseStyles, public StylesBase
{
public:
    int sheetVersion() const override { return 0; }

    // Only NORMAL, OVER and ON: the other states fall back.
    AttributeList stateBack() const
    {
        namespace Back = Attributes::BackgroundElement;
        // ControlElementTest expects DOWN to end on OVER's colour, ON_OVER and ON_DOWN on ON's,
        // and DISABLED on NORMAL's.
        return {{Back::NORMAL, ControlColours::normal},
                {Back::OVER, ControlColours::over},
                {Back::ON, ControlColours::on}};
    }

    // OVER holds a float: the walk ends there with transparent black.
    AttributeList mistypedBack() const
    {
        // Starting from stateBack keeps NORMAL and ON, so only OVER differs.
        auto list = stateBack();
        // set replaces OVER's entry by its id with a value of FLOAT type where a colour is looked
        // up.
        list.set(Attributes::BackgroundElement::OVER.getId(), AttributeValue::of<AttributeType::FLOAT>(1.0f));
        return list;
    }

    AttributeList stateLabel() const
    {
        namespace Label = Attributes::LabelElement;
        // The label counterpart of stateBack, with the same three states plus a bold font from
        // createFont.
        return {{Label::NORMAL, ControlColours::labelNormal},
                {Label::OVER, ControlColours::labelOver},
                {Label::ON, ControlColours::labelOn},
                {Label::FONT, createFont(2, juce::Font::bold)}};
    }

    AttributeList pillBack() const
    {
        namespace Back = Attributes::BackgroundElement;
        // Only NORMAL is set, so every state falls back to it; the corners use the fullyRound
        // setting.
        return {{Back::NORMAL, ControlColours::normal}, {Back::CORNERS, Corners{Corners::fullyRound}}};
    }

    // Rounded top left and bottom right only.
    AttributeList diagonalBack() const
    {
        namespace Back = Attributes::BackgroundElement;
        // A radius of 10 followed by four flags; only the first and third are true.
        return {{Back::NORMAL, ControlColours::normal},
                {Back::CORNERS, Corners{10.0f, true, false, true, false}}};
    }

    // A radius without any corner flagged draws square.
    AttributeList unflaggedBack() const
    {
        namespace Back = Attributes::BackgroundElement;
        return {{Back::NORMAL, ControlColours::normal},
                {Back::CORNERS, Corners{6.0f, false, false, false, false}}};
    }

    AttributeList borderedLabel() const
    {
        namespace Label = Attributes::LabelElement;
        // JUCE's BorderSize takes top, left, bottom, right, so the insets are 0.4 top, 1.5 left,
        // 0.6 bottom and 2.5 right; all four differ, so each side can be told apart.
        return {{Label::NORMAL, ControlColours::labelNormal},
                {Label::FONT, createFont(2, juce::Font::bold)},
                {Label::BORDERS, juce::BorderSize<float>(0.4f, 1.5f, 0.6f, 2.5f)}};
    }

    AttributeList wideBorderLabel() const
    {
        namespace Label = Attributes::LabelElement;
        // Left and right borders of 10 each, none at top or bottom; createFont gets no style flags
        // here.
        return {{Label::NORMAL, ControlColours::labelNormal},
                {Label::FONT, createFont(2, 0)},
                {Label::BORDERS, juce::BorderSize<float>(0.0f, 10.0f, 0.0f, 10.0f)}};
    }

    AttributeList panelBox() const override
    {
        namespace BoxAttributes = Attributes::Box;
        // Overrides the base panel box with the test box colour and Corners built from a radius
        // alone.
        return {{BoxAttributes::BACK, ControlColours::box}, {BoxAttributes::CORNERS, Corners{6.0f}}};
    }

    // The order is stateBack, then pillBack, then diagonalBack in threeVariants.
    AttributeListSet twoVariants() const { return {stateBack(), pillBack()}; }
    AttributeListSet threeVariants() const { return {stateBack(), pillBack(), diagonalBack()}; }
};
