/*
 * Opens and closes the same editor twice and checks, after each opening, that the UI-domain
 * HxLookAndFeel holds the product's popup-menu colours and resources. These cover the colour ids,
 * the tick and highlighted submenu-arrow drawings, the arrow borders, the plain header style and
 * the item justification. solidColour renders a drawing into a small transparent image and keeps
 * its most opaque pixel, so a drawing's stroke colour can be compared by RGB.
 */
#include "editor/ProductUiFactory.h"

#include "editor/EditorInstance.h"
#include "shell/ServiceProvider.h"
#include "ui/menus/HxLookAndFeel.h"
#include "ui/services/CreateFont.h"

#include <gtest/gtest.h>

namespace
{
// The colour of the most opaque pixel of the drawing, where the stroke is drawn.
juce::Colour solidColour(juce::Drawable const& image)
{
    // A 20 by 12 image cleared to transparent; anything the drawing paints outside it is clipped.
    juce::Image pixels(juce::Image::ARGB, 20, 12, true);
    {
        // The Graphics context sits in its own scope, so it is gone before the pixels are read.
        juce::Graphics g(pixels);
        image.draw(g, 1.0f);
    }
    // Starts as a transparent colour, so the first pixel with any alpha replaces it; a drawing
    // that paints nothing gives it back.
    juce::Colour solid;
    for (int y = 0; y < pixels.getHeight(); ++y)
        for (int x = 0; x < pixels.getWidth(); ++x)
            if (auto const pixel = pixels.getPixelAt(x, y); pixel.getAlpha() > solid.getAlpha())
                solid = pixel;
    return solid;
}

TEST(ProductUiFactory, EveryOpeningGivesTheMenusTheProductsColoursAndResources)
{
    EditorInstance editor;
    // Two openings check that closing and reopening sets the colours and resources again rather
    // than leaving them from the first opening.
    for (int opening = 0; opening < 2; ++opening)
    {
        editor.openAndStart();
        auto const& lookAndFeel = editor.services().getService<HxLookAndFeel>(ServiceDomain::ui);
        using Menu = juce::PopupMenu;
        // Pairs of colour id and expected ARGB; juce::PopupMenu's own ids are mixed with plain
        // numeric ids.
        std::pair<int, juce::uint32> const expected[]{{100, 0xFF575759},
                                                      {101, 0xFF333335},
                                                      {102, 0xF2121214},
                                                      {Menu::highlightedBackgroundColourId, 0xFFFFE12E},
                                                      {Menu::headerTextColourId, 0xFFFFE12E},
                                                      {103, 0x00000000},
                                                      {104, 0xE6FFFFFF},
                                                      {105, 0xFF29292C},
                                                      {106, 0xFF333335},
                                                      {Menu::textColourId, 0xB2FFFFFF},
                                                      {107, 0xFFFFFFFF},
                                                      {Menu::highlightedTextColourId, 0xFF000000},
                                                      {108, 0x4CFFFFFF},
                                                      {109, 0x4CFFFFFF}};
        for (auto const& [id, argb] : expected)
            EXPECT_EQ(lookAndFeel.findColour(id), juce::Colour(argb)) << id;

        auto const& resources = lookAndFeel.getResources();
        ASSERT_NE(resources.tickImage, nullptr);
        ASSERT_NE(resources.subMenuArrowImageHighlighted, nullptr);
        // Alpha is forced to 1 because the most opaque pixel can still be partly transparent, so
        // only its RGB is compared.
        EXPECT_EQ(solidColour(*resources.tickImage).withAlpha(1.0f), juce::Colour(0xFFFFE12E));
        EXPECT_EQ(solidColour(*resources.subMenuArrowImageHighlighted).withAlpha(1.0f),
                  juce::Colour(0xFF000000));
        EXPECT_EQ(resources.subMenuArrowBorders, juce::BorderSize<int>(0, 0, 0, -4));
        EXPECT_EQ(resources.plainHeaderStyle.font, createFont(7, 1));
        EXPECT_EQ(resources.plainHeaderStyle.insets, juce::BorderSize<int>(13, 20, 2, 20));
        EXPECT_EQ(resources.itemStyle.justification, 33);
        // Closed before the next turn's openAndStart.
        editor.close();
    }
}
} // namespace
