/*
 * Tests that createFont maps a size index and style flags to a Verdana font of a fixed height.
 * Indices outside 1 to 9 fall back to 10 points. An attribute list's font setting built from an
 * index gives the same font.
 */
#include "ui/services/CreateFont.h"

#include "ui/style/AttributeList.h"
#include "ui/style/Attributes.h"

#include <gtest/gtest.h>

TEST(CreateFont, GivesVerdanaOfTheSizeIndexHeightWithTheStyleFlags)
{
    struct Case
    {
        int sizeIndex;
        float height;
    };
    for (auto [sizeIndex, height] :
         {Case{1, 11.0f}, Case{2, 14.0f}, Case{3, 14.0f}, Case{4, 15.0f}, Case{5, 19.0f}, Case{6, 32.0f},
          Case{7, 13.2f}, Case{8, 12.0f}, Case{9, 21.0f}, Case{0, 10.0f}, Case{10, 10.0f}, Case{-3, 10.0f}})
    {
        auto const font = createFont(sizeIndex, 0);
        EXPECT_EQ(font.getTypefaceName(), "Verdana");
        EXPECT_EQ(font.getHeight(), height) << sizeIndex;
        EXPECT_EQ(font.getStyleFlags(), juce::Font::plain);
    }
    EXPECT_EQ(createFont(7, 1).getStyleFlags(), juce::Font::bold);
    // The flags are JUCE style flags, so 5 is bold plus underlined.
    EXPECT_EQ(createFont(2, 5).getStyleFlags(), juce::Font::bold | juce::Font::underlined);
}

TEST(CreateFont, AStyleSettingFromASizeIndexHoldsThatFontPlain)
{
    AttributeList const list{{Attributes::LabelElement::FONT, 7}};
    auto const& font = list.get(Attributes::LabelElement::FONT);
    ASSERT_TRUE(font.has_value());
    // Storing the int 7 under FONT yields the font for index 7 with plain style.
    EXPECT_EQ(*font, createFont(7, 0));
}
