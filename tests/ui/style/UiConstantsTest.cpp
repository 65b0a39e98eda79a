/*
 * Checks that the standard element names come in a fixed order, that names are pooled identifiers,
 * and that the default justification, font and palette hold their expected empty or preset values.
 */
#include "ui/style/UiConstants.h"

#include <gtest/gtest.h>

namespace
{
TEST(UiConstants, StandardElementNamesInTheirOrder)
{
    juce::StringArray names;
    for (auto const* name : ElementNames::standard)
        names.add(name->toString());
    // Joining with spaces makes the order part of the check, so adding, dropping or reordering a
    // name fails here.
    EXPECT_EQ(names.joinIntoString(" "),
              "FRONT FRONT1 FRONT2 FRONT3 CAPTION LABEL VALUE CAPTION1 LABEL1 VALUE1 "
              "BACK BACK1 BACK2 BACK3 LEFT CENTER RIGHT HANDLE BAR SLOT SHADOW");
    // Pooled: a name made elsewhere is the same identifier.
    EXPECT_EQ(ElementNames::LABEL, juce::Identifier("LABEL"));
    EXPECT_EQ(ElementNames::TEXT_ELEMENT.toString(), "TEXT_ELEMENT");
}

TEST(UiConstants, DefaultValues)
{
    EXPECT_EQ(defaultJustification.getFlags(), 36);
    EXPECT_FALSE(emptyFont.has_value());
    EXPECT_TRUE(emptyPalette.empty());
}
} // namespace
