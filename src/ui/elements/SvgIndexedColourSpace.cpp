/*
 * Implements the five colour spaces as function-local singletons, so each accessor returns the
 * same object every time and spaces can be compared by address. Each space answers three questions
 * for an Svg: which slot a drawn colour belongs to, how many slots there are, and what replaces a
 * drawn colour given its slot's palette colour. fromFileName picks a space by a key in the asset's
 * file name.
 */
#include "ui/elements/SvgIndexedColourSpace.h"

#include <map>

namespace
{
using Space = Svg::IndexedColourSpace;

// Keeps the palette colour but multiplies its alpha by the drawn alpha: a drawn alpha of 0.5 with
// an opaque palette colour gives an alpha of 0.5.
juce::Colour withJoinedAlpha(const juce::Colour& drawn, const juce::Colour& palette)
{
    return palette.withMultipliedAlpha(drawn.getFloatAlpha());
}

class NONE final : public Space
{
public:
    // With zero slots, an Svg sends every target through finalColour, which gives back the drawn
    // colour.
    int indexOf(const juce::Colour&) const override { return -1; }
    int paletteSize() const override { return 0; }
    juce::Colour finalColour(const juce::Colour& drawn, const juce::Colour&) const override { return drawn; }
};

class Single final : public Space
{
public:
    int indexOf(const juce::Colour&) const override { return 0; }
    int paletteSize() const override { return 1; }
    juce::Colour finalColour(const juce::Colour&, const juce::Colour& palette) const override
    {
        return palette;
    }
};

class SingleJoinAlpha final : public Space
{
public:
    int indexOf(const juce::Colour&) const override { return 0; }
    int paletteSize() const override { return 1; }
    juce::Colour finalColour(const juce::Colour& drawn, const juce::Colour& palette) const override
    {
        return withJoinedAlpha(drawn, palette);
    }
};

class Eight final : public Space
{
public:
    explicit Eight(bool joinsAlpha) : joinAlpha(joinsAlpha) {}

    int indexOf(const juce::Colour& drawn) const override
    {
        // Reads one bit from each channel: red 5, green 2 and blue 0 give 4 | 2 | 0, which is slot
        // 6.
        return (drawn.getBlue() & 1) | (drawn.getGreen() & 2) | (drawn.getRed() & 4);
    }

    int paletteSize() const override { return 8; }

    juce::Colour finalColour(const juce::Colour& drawn, const juce::Colour& palette) const override
    {
        return joinAlpha ? withJoinedAlpha(drawn, palette) : palette;
    }

private:
    const bool joinAlpha;
};
} // namespace

const Space& Space::EMPTY()
{
    static const NONE space;
    return space;
}

const Space& Space::SINGLE()
{
    static const Single space;
    return space;
}

const Space& Space::SINGLE_JOIN_ALPHA()
{
    static const SingleJoinAlpha space;
    return space;
}

const Space& Space::EIGHT()
{
    static const Eight space(false);
    return space;
}

const Space& Space::EIGHT_JOIN_ALPHA()
{
    static const Eight space(true);
    return space;
}

const Space& Space::fromFileName(juce::String fileName)
{
    static const std::map<juce::String, const Space*> spacesByKey{{"", &EMPTY()},
                                                                  {"1", &SINGLE()},
                                                                  {"1a", &SINGLE_JOIN_ALPHA()},
                                                                  {"8", &EIGHT()},
                                                                  {"8a", &EIGHT_JOIN_ALPHA()}};

    if (!fileName.endsWithIgnoreCase(".svg"))
        return EMPTY();
    const auto rest = fileName.dropLastCharacters(4);
    // "dial.1.SVG" gives the key "1"; a name with no other "." uses the whole remainder as the
    // key, such as "icon" for "icon.svg".
    const auto key = rest.substring(rest.lastIndexOfChar('.') + 1);
    const auto found = spacesByKey.find(key);
    // An unknown key keeps the drawn colours.
    return found != spacesByKey.end() ? *found->second : EMPTY();
}
