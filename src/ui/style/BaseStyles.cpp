/*
 * Supplies the base defaults for every style the sheet exposes. Each colour getter returns a
 * default-constructed juce::Colour, which JUCE makes transparent black, and each style getter
 * returns an empty AttributeList or AttributeListSet. None of the methods reads or keeps state, so
 * any of them may be called in any order and gives the same value each time. A derived sheet
 * changes a look only by overriding the matching virtual.
 */
#include "ui/style/BaseStyles.h"

// The braces build juce::Colour() with an ARGB value of 0, so anything filled or stroked with this
// colour draws nothing unless a derived sheet overrides it.
juce::Colour BaseStyles::accentColour() const
{
    return {};
}

juce::Colour BaseStyles::textColour() const
{
    return {};
}

juce::Colour BaseStyles::linkColour() const
{
    return {};
}

juce::Colour BaseStyles::linkOverColour() const
{
    return {};
}

juce::Colour BaseStyles::shadeColour() const
{
    return {};
}

// An empty AttributeList sets no attribute, so this style adds nothing to whatever element uses
// it.
AttributeList BaseStyles::iconButtonIcon() const
{
    return {};
}

AttributeList BaseStyles::iconButtonBack() const
{
    return {};
}

AttributeList BaseStyles::menuMarkerIcon() const
{
    return {};
}

AttributeList BaseStyles::accentButtonIcon() const
{
    return {};
}

AttributeList BaseStyles::greyButtonIcon() const
{
    return {};
}

AttributeList BaseStyles::iconMenu() const
{
    return {};
}

AttributeList BaseStyles::tipText() const
{
    return {};
}

// An empty AttributeListSet holds no variant for any text kind. The other Kinds getters below
// behave the same way.
AttributeListSet BaseStyles::tipTextKinds() const
{
    return {};
}

AttributeListSet BaseStyles::tipLinkKinds() const
{
    return {};
}

AttributeList BaseStyles::tipFade() const
{
    return {};
}

AttributeList BaseStyles::tipView() const
{
    return {};
}

AttributeList BaseStyles::tipBack() const
{
    return {};
}

AttributeList BaseStyles::largeText() const
{
    return {};
}

AttributeListSet BaseStyles::largeTextKinds() const
{
    return {};
}

AttributeListSet BaseStyles::largeLinkKinds() const
{
    return {};
}

AttributeList BaseStyles::smallText() const
{
    return {};
}

AttributeListSet BaseStyles::smallTextKinds() const
{
    return {};
}

AttributeListSet BaseStyles::smallLinkKinds() const
{
    return {};
}

AttributeList BaseStyles::errorText() const
{
    return {};
}

AttributeListSet BaseStyles::errorTextKinds() const
{
    return {};
}

AttributeListSet BaseStyles::errorLinkKinds() const
{
    return {};
}

AttributeList BaseStyles::dialogButtonLabel() const
{
    return {};
}

AttributeList BaseStyles::dialogButtonIcon() const
{
    return {};
}

AttributeList BaseStyles::dialogButtonBack() const
{
    return {};
}

AttributeList BaseStyles::dialogTitle() const
{
    return {};
}

// The overlay gets no attributes either. Any visible overlay or dialog look comes only from an
// override.
AttributeList BaseStyles::dialogOverlay() const
{
    return {};
}

AttributeList BaseStyles::dialogBox() const
{
    return {};
}

AttributeList BaseStyles::darkTextEditor() const
{
    return {};
}

AttributeList BaseStyles::whiteFieldBack() const
{
    return {};
}

AttributeList BaseStyles::dimLabel() const
{
    return {};
}

AttributeList BaseStyles::lightTextEditor() const
{
    return {};
}

AttributeList BaseStyles::greyLabel() const
{
    return {};
}

AttributeList BaseStyles::centredGreyLabel() const
{
    return {};
}

AttributeList BaseStyles::clearFieldBack() const
{
    return {};
}

AttributeList BaseStyles::listItemLabel() const
{
    return {};
}

AttributeList BaseStyles::listItemIcon() const
{
    return {};
}

AttributeList BaseStyles::panelBox() const
{
    return {};
}

AttributeList BaseStyles::selectCaption() const
{
    return {};
}

AttributeList BaseStyles::selectArrow() const
{
    return {};
}

AttributeList BaseStyles::selectValue() const
{
    return {};
}

AttributeList BaseStyles::selectBack() const
{
    return {};
}

AttributeList BaseStyles::linkLabel() const
{
    return {};
}

AttributeList BaseStyles::darkButtonBack() const
{
    return {};
}

AttributeList BaseStyles::lightLabel() const
{
    return {};
}

// The last getter follows the same rule as the rest: an empty list, with no per-call work.
AttributeList BaseStyles::lightToggleLabel() const
{
    return {};
}
