/*
 * Builds the default menu text styles and strips markup prefixes from row texts using the default
 * prefix strings.
 */
#include "ui/menus/UiResources.h"

#include "ui/menus/MenuMarkup.h"
#include "ui/services/CreateFont.h"

UiResources::UiResources()
    : boxedHeaderStyle{createFont(2, juce::Font::bold), {12, 20, 12, 20}, juce::Justification::centredLeft},
      plainHeaderStyle{createFont(7, juce::Font::bold), {13, 20, 2, 20}, juce::Justification::centredLeft},
      itemStyle{createFont(2, juce::Font::plain), {1, 20, 3, 20}, juce::Justification::centredLeft}
{
}

// Each reader acts only at the start of the text, so the prefixes must come in this order.
// Example: "[]#{24}Name" becomes "Name", but "#{24}[]Name" keeps "[]Name".
juce::String UiResources::stripMarkup(juce::String text) const
{
    // The values read are thrown away, since only the shortened text is wanted.
    int unused = 0;
    juce::Colour unusedColour;
    MenuMarkup::stripPrefix(boxedHeaderPrefix, text);
    MenuMarkup::readBracketedNumber(extraWidthPrefix, MenuMarkup::extraWidthCloser, text, unused);
    MenuMarkup::readBracketedNumber(minimumWidthPrefix, MenuMarkup::minimumWidthCloser, text, unused);
    MenuMarkup::readBracketedNumber(heightPrefix, MenuMarkup::heightCloser, text, unused);
    MenuMarkup::readHexColour(textColourPrefix, text, unusedColour);
    MenuMarkup::readHexColour(highlightColourPrefix, text, unusedColour);
    return text;
}
