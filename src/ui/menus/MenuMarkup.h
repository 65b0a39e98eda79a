#pragma once

#include <juce_graphics/juce_graphics.h>

// Readers of the prefixes that popup-menu item texts may start with. Each removes what it read from the
// text; a prefix that does not stand at the very start stays where it is.
struct MenuMarkup
{
    // Removes `prefix` when the text starts with it.
    static bool stripPrefix(const juce::String& prefix, juce::String& text);

    // Reads "prefix number closer": the number is the leading decimal integer before the closer
    // (saturating at the int range; 0 without digits, when the closer is missing or first), and the
    // text keeps what follows the closer, or all of the rest when there is none. False, with nothing
    // changed, when the text does not start with the prefix.
    static bool readBracketedNumber(const juce::String& prefix, juce::juce_wchar closer, juce::String& text,
                                    int& number);

    // Reads "prefix AARRGGBB": the hexadecimal value of the next eight characters (non-hex ones
    // ignored); a rest shorter than eight characters is read whole and leaves the text empty.
    static bool readHexColour(const juce::String& prefix, juce::String& text, juce::Colour& colour);

    static constexpr juce::juce_wchar extraWidthCloser = '}';
    static constexpr juce::juce_wchar minimumWidthCloser = '>';
    static constexpr juce::juce_wchar heightCloser = ')';
    static constexpr int colourLength = 8;
};
