#include "ui/elements/TextWrap.h"

namespace
{
bool isSeparator(juce::juce_wchar character)
{
    return character == '/' || character == '\\';
}

// Pieces that may start a line: each ends after a path separator, or before a space, which begins the
// next piece.
juce::StringArray piecesOf(juce::String const& line)
{
    juce::StringArray pieces;
    juce::String piece;
    for (auto p = line.getCharPointer(); !p.isEmpty();)
    {
        auto const character = p.getAndAdvance();
        if (character == ' ' && piece.isNotEmpty())
        {
            pieces.add(piece);
            piece.clear();
        }
        piece += character;
        if (isSeparator(character))
        {
            pieces.add(piece);
            piece.clear();
        }
    }
    if (piece.isNotEmpty())
        pieces.add(piece);
    return pieces;
}

class LineFiller
{
public:
    LineFiller(TextWrap::Measure const& measureLine, float lineWidth) : measure(measureLine), width(lineWidth)
    {
    }

    void add(juce::String const& piece)
    {
        if (fits(line + piece))
        {
            line += piece;
            return;
        }
        auto rest = piece;
        if (line.isNotEmpty())
        {
            endLine();
            if (rest.startsWithChar(' '))
                rest = rest.substring(1);
            if (fits(rest))
            {
                line = rest;
                return;
            }
        }
        for (auto const& character : characters(rest))
        {
            if (line.isNotEmpty() && !fits(line + character))
                endLine();
            line += character;
        }
    }

    juce::StringArray finish()
    {
        if (line.isNotEmpty() || lines.isEmpty())
            endLine();
        return lines;
    }

private:
    static juce::StringArray characters(juce::String const& text)
    {
        juce::StringArray each;
        for (auto p = text.getCharPointer(); !p.isEmpty();)
            each.add(juce::String::charToString(p.getAndAdvance()));
        return each;
    }

    bool fits(juce::String const& candidate) const { return measure(candidate) <= width; }

    void endLine()
    {
        lines.add(line);
        line.clear();
    }

    TextWrap::Measure const& measure;
    float const width;
    juce::String line;
    juce::StringArray lines;
};
} // namespace

juce::String TextWrap::atSpacesAndSeparators(juce::String const& text, Measure const& measure, float width)
{
    juce::StringArray wrapped;
    for (auto const& given : juce::StringArray::fromLines(text))
    {
        LineFiller filler(measure, width);
        for (auto const& piece : piecesOf(given))
            filler.add(piece);
        wrapped.addArray(filler.finish());
    }
    return wrapped.joinIntoString("\n");
}
