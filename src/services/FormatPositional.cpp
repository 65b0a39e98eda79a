/*
 * Walks the format text one character at a time into a string stream and decodes the bytes as
 * UTF-8 at the end. Literal text and doubled braces are copied, and each readable placeholder is
 * replaced by the argument it names. Unnumbered placeholders take arguments in turn, and a
 * numbered one does not move that count on. A placeholder with a spec goes through writeWithSpec,
 * which sets the stream's flags, width, precision and fill for that one write and then restores
 * them.
 */
#include "services/FormatPositional.h"

#include "shell/Utf8Decoder.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <sstream>

namespace
{
struct Placeholder
{
    int index = 0;
    bool isExplicit = false;
    std::optional<Internal::FormatSpec> spec;
    const char* end = nullptr; // one past the closing brace
};

int readIndex(const char*& text) noexcept
{
    const auto index = Internal::FormatSpec::readNumber(text);
    // The clamp turns an index like "{99999999999}" into INT_MAX, which is beyond any argument
    // count, so the placeholder is written as it stands.
    return static_cast<int>(std::min<int64_t>(index, std::numeric_limits<int>::max()));
}

// Reads the placeholder whose "{" is at `open`; none when the characters do not form one.
std::optional<Placeholder> readPlaceholder(const char* open) noexcept
{
    Placeholder placeholder;
    const char* text = open + 1;
    if (juce::CharacterFunctions::isDigit(*text))
    {
        placeholder.index = readIndex(text);
        placeholder.isExplicit = true;
    }
    if (*text == ':')
        placeholder.spec = Internal::FormatSpec::parse(++text);
    if (*text != '}')
        return std::nullopt;
    placeholder.end = text + 1;
    return placeholder;
}
} // namespace

namespace Internal
{
void writeWithSpec(std::ostream& out, const FormatSpec& spec, const ArgumentBase& argument)
{
    const auto savedFlags = out.flags();
    const auto savedPrecision = out.precision();
    const auto savedWidth = out.width();
    const auto savedFill = out.fill();

    // Base bits are swapped in rather than ORed, so hex and dec never stand together. Since the
    // spec's default flags hold dec, its base always replaces the stream's.
    auto flags = savedFlags | (spec.flags & ~std::ios_base::basefield);
    if ((spec.flags & std::ios_base::basefield) != 0)
        flags = (flags & ~std::ios_base::basefield) | (spec.flags & std::ios_base::basefield);
    out.flags(flags);
    out.precision(static_cast<std::streamsize>(spec.precision));
    out.width(static_cast<std::streamsize>(spec.width));
    out.fill(spec.fill);
    argument.write(out);

    out.flags(savedFlags);
    out.precision(savedPrecision);
    out.width(savedWidth);
    out.fill(savedFill);
}

juce::String formatArguments(const char* format, const std::vector<const ArgumentBase*>& arguments)
{
    std::ostringstream out;
    int automaticIndex = 0;
    for (const char* text = format; *text != '\0';)
    {
        if ((text[0] == '{' && text[1] == '{') || (text[0] == '}' && text[1] == '}'))
        {
            out << *text;
            text += 2;
            continue;
        }
        const auto placeholder = *text == '{' ? readPlaceholder(text) : std::nullopt;
        if (!placeholder)
        {
            out << *text++;
            continue;
        }
        // An unnumbered "{}" that follows "{1}" still takes argument 0.
        const int index = placeholder->isExplicit ? placeholder->index : automaticIndex++;
        if (index < static_cast<int>(arguments.size()))
        {
            if (placeholder->spec)
                arguments[static_cast<size_t>(index)]->write(out, *placeholder->spec);
            else
                arguments[static_cast<size_t>(index)]->write(out);
        }
        else
            out.write(text, placeholder->end - text);
        text = placeholder->end;
    }
    return Utf8Decoder::decode(out.str());
}
} // namespace Internal
