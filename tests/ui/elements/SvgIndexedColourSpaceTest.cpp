/*
 * Checks how an indexed colour space is picked from an SVG file name, and that the five spaces are
 * distinct singletons with palette sizes 0, 1, 1, 8 and 8. It also checks how the eight-slot
 * spaces map a colour to a slot, and how finalColour merges a drawn colour with a palette colour.
 * The name cases show that the suffix is the text just before the ".svg" extension. The suffix is
 * matched case-sensitively and the extension is not, and any other shape of name gives EMPTY.
 */
#include "ui/elements/SvgIndexedColourSpace.h"

#include <gtest/gtest.h>

using Space = Svg::IndexedColourSpace;

TEST(SvgIndexedColourSpace, FileNameChoosesTheSpace)
{
    const struct
    {
        const char* name;
        const Space& expected;
    } cases[]{
        {"knob_top.8a.svg", Space::EIGHT_JOIN_ALPHA()},
        {"menu_down.1a.svg", Space::SINGLE_JOIN_ALPHA()},
        {"icon.1.svg", Space::SINGLE()},
        {"8.svg", Space::EIGHT()},
        {"a.b.8.svg", Space::EIGHT()},
        {"background.svg", Space::EMPTY()},
        {"sub_menu_caret.svg", Space::EMPTY()},
        {"knob_top.8A.svg", Space::EMPTY()},
        {"knob_top.8a.SVG", Space::EIGHT_JOIN_ALPHA()},
        {"knob_top..svg", Space::EMPTY()},
        {".svg", Space::EMPTY()},
        {"knob_top.8a.svg.png", Space::EMPTY()},
        {"knob_top.8a", Space::EMPTY()},
        {"", Space::EMPTY()},
    };
    // Addresses are compared because each space is one shared object, so the chosen space must be
    // that very instance.
    for (const auto& test : cases)
        EXPECT_EQ(&Space::fromFileName(test.name), &test.expected) << test.name;
}

TEST(SvgIndexedColourSpace, SpacesAreDistinctSingletons)
{
    const Space* spaces[]{&Space::EMPTY(), &Space::SINGLE(), &Space::SINGLE_JOIN_ALPHA(), &Space::EIGHT(),
                          &Space::EIGHT_JOIN_ALPHA()};
    for (size_t i = 0; i < std::size(spaces); ++i)
        for (size_t j = i + 1; j < std::size(spaces); ++j)
            EXPECT_NE(spaces[i], spaces[j]);
    EXPECT_EQ(&Space::EIGHT(), &Space::EIGHT());

    const int sizes[]{0, 1, 1, 8, 8};
    for (size_t i = 0; i < std::size(spaces); ++i)
        EXPECT_EQ(spaces[i]->paletteSize(), sizes[i]);
}

TEST(SvgIndexedColourSpace, EightSlotsFromTheLowBitsOfBlueGreenAndRed)
{
    const struct
    {
        juce::uint8 red, green, blue;
        int slot;
    } cases[]{
        {0, 0, 5, 1},    {4, 2, 1, 7},    {0, 0, 0, 0},          {0xfb, 0xfd, 0xfe, 0},
        {0x04, 0, 0, 4}, {0, 0x02, 0, 2}, {0xff, 0xff, 0xfe, 6}, {0x30, 0x32, 0x30, 2},
    };
    // The slot adds red's bit 4, green's bit 2 and blue's bit 1. For 0x30, 0x32, 0x30 only green's
    // 0x02 is set, so the slot is 2; for 0xfb, 0xfd, 0xfe all three bits are clear, so the slot is
    // 0.
    for (const auto& test : cases)
        for (const auto* space : {&Space::EIGHT(), &Space::EIGHT_JOIN_ALPHA()})
            EXPECT_EQ(space->indexOf(juce::Colour(test.red, test.green, test.blue)), test.slot)
                << int(test.red) << " " << int(test.green) << " " << int(test.blue);

    // EMPTY has no slot for any colour, and SINGLE puts every colour in slot 0.
    EXPECT_EQ(Space::EMPTY().indexOf(juce::Colour(0xff0000ffu)), -1);
    EXPECT_EQ(Space::SINGLE().indexOf(juce::Colour(0xff0000ffu)), 0);
}

TEST(SvgIndexedColourSpace, FinalColourJoinsAlphaOnlyInTheAlphaSpaces)
{
    const juce::Colour drawn(0x80112233u);
    const juce::Colour palette(0xffa0b0c0u);
    // Without alpha joining, EMPTY keeps the drawn colour, and the other spaces take the palette
    // colour whole, dropping the drawn alpha 0x80.
    EXPECT_EQ(Space::EMPTY().finalColour(drawn, palette), drawn);
    EXPECT_EQ(Space::SINGLE().finalColour(drawn, palette), palette);
    EXPECT_EQ(Space::EIGHT().finalColour(drawn, palette), palette);

    const struct
    {
        juce::uint8 drawnAlpha, paletteAlpha, expected;
    } cases[]{{128, 255, 128}, {0, 255, 0}, {255, 255, 255}, {255, 128, 128}, {128, 128, 64}, {255, 0, 0}};
    // The joined alpha is the product of the two alphas over 255: 128 and 128 give 64, and 0 on
    // either side gives 0. The colour channels always come from the palette.
    for (const auto* space : {&Space::SINGLE_JOIN_ALPHA(), &Space::EIGHT_JOIN_ALPHA()})
        for (const auto& test : cases)
        {
            const auto result =
                space->finalColour(drawn.withAlpha(test.drawnAlpha), palette.withAlpha(test.paletteAlpha));
            EXPECT_EQ(result.getAlpha(), test.expected)
                << int(test.drawnAlpha) << " " << int(test.paletteAlpha);
            EXPECT_EQ(result.withAlpha(juce::uint8(255)), palette);
        }
}
