/*
 * Turns region markup into a list of regions in two passes. tokenise splits the code points into
 * text fields and marks, honouring the escape character. buildRegions then walks those tokens,
 * tracking whether it is inside brackets and how many fields it has read, to produce plain regions
 * and bracketed ones with a kind and parameters. Positions advance only by the code points of
 * shown text, so kinds and parameters take no room. escape hands the inverse job to MarkupEscape.
 */
#include "ui/elements/RegionParser.h"

#include "shell/MarkupEscape.h"

#include <optional>

namespace
{
constexpr juce::juce_wchar escapeCharacter = MarkupEscape::character;

// Collects the code points of one text field.
class FieldBuffer
{
public:
    void append(juce::juce_wchar character) { characters.push_back(character); }
    bool isEmpty() const { return characters.empty(); }
    int length() const { return static_cast<int>(characters.size()); }

    // Hands out the collected field as a string and leaves the buffer empty for the next field.
    juce::String take()
    {
        // The UTF-32 pointer reads up to a zero, so one is appended before the conversion.
        characters.push_back(0);
        juce::String text(juce::CharPointer_UTF32(characters.data()));
        characters.clear();
        return text;
    }

private:
    std::vector<juce::juce_wchar> characters;
};
} // namespace

std::vector<RegionParser::Region> RegionParser::parse(juce::String const& markup)
{
    return buildRegions(tokenise(markup));
}

juce::String RegionParser::escape(juce::String const& text)
{
    return MarkupEscape::escape(text);
}

RegionParser::Mark RegionParser::markOf(juce::juce_wchar character)
{
    switch (character)
    {
    case '[':
        return Mark::open;
    case ']':
        return Mark::close;
    case '|':
        return Mark::bar;
    default:
        return Mark::none;
    }
}

std::vector<RegionParser::Token> RegionParser::tokenise(juce::String const& markup)
{
    std::vector<Token> tokens;
    FieldBuffer field;
    // Flushes any pending field as a text token before the mark, keeping text and marks in input
    // order; an empty field gives no token.
    const auto emit = [&](Mark mark)
    {
        if (!field.isEmpty())
        {
            // The length is read first because take empties the buffer.
            const int length = field.length();
            tokens.push_back({Mark::none, field.take(), length});
        }
        tokens.push_back({mark, {}, 0});
    };
    for (auto p = markup.getCharPointer();;)
    {
        if (p.isEmpty())
        {
            emit(Mark::end);
            return tokens;
        }
        const juce::juce_wchar character = p.getAndAdvance();
        if (character == escapeCharacter)
        {
            // A trailing escape has nothing to take and is dropped.
            if (!p.isEmpty())
                field.append(p.getAndAdvance());
        }
        else if (const Mark mark = markOf(character); mark != Mark::none)
            emit(mark);
        else
            field.append(character);
    }
}

std::vector<RegionParser::Region> RegionParser::buildRegions(std::vector<Token> const& tokens)
{
    std::vector<Region> regions;
    // The number of fields read inside brackets; none outside them.
    std::optional<int> fieldCount;
    std::optional<Region> current;
    // Running start of the next shown text. For "ab[cd|link|x]e" the regions get ranges 0–2, 2–4
    // and 4–5, and "link" and "x" do not advance it.
    int position = 0;
    for (const Token& token : tokens)
    {
        switch (token.mark)
        {
        case Mark::none:
            // A text token outside brackets, or the first field inside them, is shown text.
            if (!fieldCount.has_value() || *fieldCount == 0)
            {
                Region region{{position, position + token.length}, token.text, {}, {}};
                position += token.length;
                if (fieldCount.has_value())
                {
                    current = std::move(region);
                    fieldCount = 1;
                }
                else
                    regions.push_back(std::move(region));
            }
            else
            {
                // Field 1 is the kind and later ones are parameters; bars only separate fields and
                // are not counted themselves.
                if (*fieldCount == 1)
                    current->kind = token.text;
                else
                    current->parameters.add(token.text);
                ++*fieldCount;
            }
            break;
        case Mark::open:
            // A second "[" before any "]" drops the region of the unclosed first one.
            fieldCount = 0;
            current.reset();
            break;
        case Mark::bar:
            if (!fieldCount.has_value())
                return regions;
            break;
        case Mark::close:
            if (!fieldCount.has_value())
                return regions;
            // A bracket that read no field, as in "[]", adds nothing.
            if (current.has_value())
                regions.push_back(std::move(*current));
            current.reset();
            fieldCount.reset();
            break;
        // The end token stops reading; a bracket still open at that point gives no region.
        case Mark::end:
            return regions;
        }
    }
    return regions;
}
