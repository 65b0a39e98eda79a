/*
 * Copies the text character by character and puts the escape character in front of each markup
 * character.
 */
#include "shell/MarkupEscape.h"

juce::String MarkupEscape::escape(juce::String const& text)
{
    juce::String escaped;
    escaped.preallocateBytes(text.getNumBytesAsUTF8() * 2);
    for (auto p = text.getCharPointer(); !p.isEmpty();)
    {
        const juce::juce_wchar next = p.getAndAdvance();
        // For example "a|b" becomes "a^|b", and "^" itself becomes "^^".
        if (next == character || next == '[' || next == ']' || next == '|')
            escaped += character;
        escaped += next;
    }
    return escaped;
}
