/*
 * Lists a text's "{name}" placeholders with positions in characters rather than bytes. It works on
 * the UTF-8 form and counts characters only between successive matches.
 */
#include "services/TextPlaceholder.h"

#include "services/TextPatterns.h"
#include "shell/Utf8Decoder.h"

std::vector<TextPlaceholder> TextPlaceholder::findAll(const juce::String& text)
{
    std::vector<TextPlaceholder> placeholders;
    const auto bytes = text.toStdString();
    const std::string_view view(bytes);
    size_t countedBytes = 0;
    int32_t countedCharacters = 0;
    size_t from = 0;
    while (const auto match = TextPatterns::findPlaceholder(view, from))
    {
        // Only the bytes since the previous brace are counted, so the text is walked once. For "é
        // {a}", the brace is at byte 3 but character 2, so start is 2. The length of 3 is a byte
        // count, which equals the character count because braces and identifiers are ASCII.
        countedCharacters +=
            Utf8Decoder::countCharacters(view.substr(countedBytes, match->braceStart - countedBytes));
        countedBytes = match->braceStart;
        const auto name = view.substr(match->groupStart, match->groupLength);
        placeholders.push_back({juce::String(std::string(name)), countedCharacters,
                                static_cast<int32_t>(match->end - match->braceStart)});
        from = match->end;
    }
    return placeholders;
}
