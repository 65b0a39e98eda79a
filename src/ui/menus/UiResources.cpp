#include "ui/menus/UiResources.h"

#include "ui/menus/MenuMarkup.h"

UiResources::UiResources()
    : boxedHeaderStyle{juce::Font("Verdana", 14.0f, juce::Font::bold),
                       {12, 20, 12, 20},
                       juce::Justification::centredLeft},
      plainHeaderStyle{
          juce::Font("Verdana", 13.2f, juce::Font::bold), {13, 20, 2, 20}, juce::Justification::centredLeft},
      itemStyle{
          juce::Font("Verdana", 14.0f, juce::Font::plain), {1, 20, 3, 20}, juce::Justification::centredLeft}
{
}

juce::String UiResources::stripMarkup(juce::String text) const
{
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
