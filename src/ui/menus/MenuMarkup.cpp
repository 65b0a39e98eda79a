/*
 * Parses the markup prefixes at the start of menu texts, consuming what each one reads. Failures
 * return false and leave the text untouched.
 */
#include "ui/menus/MenuMarkup.h"

#include "services/LeadingInteger.h"
#include "state/SaturatingCast.h"

bool MenuMarkup::stripPrefix(const juce::String& prefix, juce::String& text)
{
    if (!text.startsWith(prefix))
        return false;
    text = text.substring(prefix.length());
    return true;
}

bool MenuMarkup::readBracketedNumber(const juce::String& prefix, juce::juce_wchar closer, juce::String& text,
                                     int& number)
{
    if (!stripPrefix(prefix, text))
        return false;
    const int closerIndex = text.indexOfChar(closer);
    // Example: "#{24}Open" with prefix "#{" and closer '}' gives 24 and "Open". A leading closer
    // gives 0, and a missing closer gives 0 with the rest kept whole.
    number = closerIndex > 0 ? saturatingCast<int>(parseLeadingInteger(text.substring(0, closerIndex))) : 0;
    if (closerIndex >= 0)
        text = text.substring(closerIndex + 1);
    return true;
}

bool MenuMarkup::readHexColour(const juce::String& prefix, juce::String& text, juce::Colour& colour)
{
    if (!stripPrefix(prefix, text))
        return false;
    // `getHexValue32` skips characters that are not hex, so "FF00x0FF" reads as if the x were
    // absent.
    colour = juce::Colour(static_cast<juce::uint32>(text.substring(0, colourLength).getHexValue32()));
    // A rest shorter than eight characters is consumed entirely.
    text = text.length() < colourLength ? juce::String() : text.substring(colourLength);
    return true;
}
