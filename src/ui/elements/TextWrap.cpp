#include "ui/elements/TextWrap.h"

#include <algorithm>

namespace text_wrap
{
namespace
{
// Path separators, and those of a web address's query.
bool isSeparator(juce::juce_wchar character)
{
    return character == '/' || character == '\\' || character == '?' || character == '&' || character == '=';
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

// One glyph of a laid-out line, with the run it belongs to and its index in the text. A line that runs past
// the width holds one word, since JUCE breaks before any word that does not fit, so there the glyphs follow
// the characters one to one.
struct PlacedGlyph
{
    juce::TextLayout::Run const* run;
    juce::TextLayout::Glyph glyph;
    int index;

    float left() const { return glyph.anchor.x; }
    float right() const { return glyph.anchor.x + glyph.width; }
};

std::vector<PlacedGlyph> glyphsOf(juce::TextLayout::Line const& line)
{
    std::vector<PlacedGlyph> glyphs;
    for (auto const* run : line.runs)
        for (int i = 0; i < run->glyphs.size(); ++i)
            glyphs.push_back({run, run->glyphs.getReference(i), run->stringRange.getStart() + i});
    return glyphs;
}

// The end (exclusive) of the piece that starts at `start`: as many glyphs as fit, cut after the last
// separator among them when there is one. At least one glyph.
size_t pieceEnd(std::vector<PlacedGlyph> const& glyphs, size_t start, juce::String const& text, float width)
{
    auto end = start + 1;
    while (end < glyphs.size() && glyphs[end].right() - glyphs[start].left() <= width)
        ++end;
    if (end == glyphs.size())
        return end;
    for (auto cut = end - 1; cut > start; --cut)
        if (isSeparator(text[glyphs[cut].index]))
            return cut + 1;
    return end;
}

// The glyphs from `start` to `end` as a line of their own at `origin`, moved left to the line's start.
std::unique_ptr<juce::TextLayout::Line> pieceLine(juce::TextLayout::Line const& line,
                                                  std::vector<PlacedGlyph> const& glyphs, size_t start,
                                                  size_t end, juce::Point<float> origin)
{
    auto const shift = glyphs[start].left() - glyphs.front().left();
    auto piece = std::make_unique<juce::TextLayout::Line>(
        juce::Range<int>(glyphs[start].index, glyphs[end - 1].index + 1), origin, line.ascent, line.descent,
        line.leading, 1);
    juce::TextLayout::Run* run = nullptr;
    for (auto i = start; i < end; ++i)
    {
        if (run == nullptr || glyphs[i - 1].run != glyphs[i].run)
        {
            run = piece->runs.add(new juce::TextLayout::Run({glyphs[i].index, glyphs[i].index}, 0));
            run->font = glyphs[i].run->font;
            run->colour = glyphs[i].run->colour;
        }
        auto glyph = glyphs[i].glyph;
        glyph.anchor.x -= shift;
        run->glyphs.add(glyph);
        run->stringRange.setEnd(glyphs[i].index + 1);
    }
    return piece;
}
} // namespace
} // namespace text_wrap

using namespace text_wrap;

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

void TextWrap::breakOverlongLines(juce::TextLayout& layout, juce::String const& text, float width)
{
    auto const overlong = [width](juce::TextLayout::Line const& line)
    { return line.getLineBoundsX().getLength() > width; };
    if (std::none_of(layout.begin(), layout.end(), overlong))
        return;
    juce::TextLayout wrapped;
    float lowered = 0.0f;
    for (auto const& line : layout)
    {
        auto origin = line.lineOrigin.translated(0.0f, lowered);
        auto const glyphs = glyphsOf(line);
        if (!overlong(line) || glyphs.empty())
        {
            auto copy = std::make_unique<juce::TextLayout::Line>(line);
            copy->lineOrigin = origin;
            wrapped.addLine(std::move(copy));
            continue;
        }
        auto const pitch = line.ascent + line.descent + line.leading;
        for (size_t start = 0; start < glyphs.size(); origin.y += pitch)
        {
            auto const end = pieceEnd(glyphs, start, text, width);
            wrapped.addLine(pieceLine(line, glyphs, start, end, origin));
            start = end;
        }
        lowered = origin.y - pitch - line.lineOrigin.y;
    }
    wrapped.recalculateSize();
    layout = std::move(wrapped);
}
