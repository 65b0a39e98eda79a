/*
 * Declares the style sheet as a set of virtual, const, argument-free getters. Each getter returns
 * one colour, one attribute list, or one per-kind attribute list set. The class declares no fields
 * of its own, so every value comes from whichever override is called. Callers that hold the sheet
 * through a BaseStyles reference or pointer get the derived sheet's values, and any getter left
 * alone falls back to the base default.
 */
#pragma once

#include "ui/style/AttributeListSet.h"
#include "ui/style/StylesHelper.h"

#include <juce_graphics/juce_graphics.h>

// The toolkit's style sheet: the colours and styles its elements and the editor ask for, each named by a
// member pointer in a StyleWrapper. The base gives empty styles and transparent colours; a product's sheet
// overrides them. Methods ending in Kinds give one variant per text kind.
class BaseStyles : public StylesHelper
{
public:
    // The plain colours are returned as juce::Colour values rather than attribute lists, so
    // callers use them directly.
    virtual juce::Colour accentColour() const;
    virtual juce::Colour textColour() const;
    virtual juce::Colour linkColour() const;
    virtual juce::Colour linkOverColour() const;
    virtual juce::Colour shadeColour() const;

    // The single-variant styles return one AttributeList each. An override replaces the whole list
    // instead of merging with the base.
    virtual AttributeList iconButtonIcon() const;
    virtual AttributeList iconButtonBack() const;
    virtual AttributeList menuMarkerIcon() const;
    virtual AttributeList accentButtonIcon() const;
    virtual AttributeList greyButtonIcon() const;
    virtual AttributeList iconMenu() const;
    virtual AttributeList tipText() const;
    // Each text style comes in three forms: a plain list, a Kinds set of per-kind text variants,
    // and a matching set for links. This getter and tipLinkKinds pair with tipText.
    virtual AttributeListSet tipTextKinds() const;
    virtual AttributeListSet tipLinkKinds() const;
    virtual AttributeList tipFade() const;
    virtual AttributeList tipView() const;
    virtual AttributeList tipBack() const;
    // largeText, smallText and errorText follow the same three-getter pattern as the tip text.
    virtual AttributeList largeText() const;
    virtual AttributeListSet largeTextKinds() const;
    virtual AttributeListSet largeLinkKinds() const;
    virtual AttributeList smallText() const;
    virtual AttributeListSet smallTextKinds() const;
    virtual AttributeListSet smallLinkKinds() const;
    virtual AttributeList errorText() const;
    virtual AttributeListSet errorTextKinds() const;
    virtual AttributeListSet errorLinkKinds() const;
    virtual AttributeList dialogButtonLabel() const;
    virtual AttributeList dialogButtonIcon() const;
    virtual AttributeList dialogButtonBack() const;
    virtual AttributeList dialogTitle() const;
    virtual AttributeList dialogOverlay() const;
    virtual AttributeList dialogBox() const;
    virtual AttributeList darkTextEditor() const;
    virtual AttributeList whiteFieldBack() const;
    virtual AttributeList dimLabel() const;
    virtual AttributeList lightTextEditor() const;
    virtual AttributeList greyLabel() const;
    virtual AttributeList centredGreyLabel() const;
    virtual AttributeList clearFieldBack() const;
    virtual AttributeList listItemLabel() const;
    virtual AttributeList listItemIcon() const;
    virtual AttributeList panelBox() const;
    virtual AttributeList selectCaption() const;
    virtual AttributeList selectArrow() const;
    virtual AttributeList selectValue() const;
    virtual AttributeList selectBack() const;
    virtual AttributeList linkLabel() const;
    virtual AttributeList darkButtonBack() const;
    virtual AttributeList lightLabel() const;
    virtual AttributeList lightToggleLabel() const;
};
