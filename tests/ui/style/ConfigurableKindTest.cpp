/*
 * Checks that attribute ids join a kind and a name with '#'. Also checks that inheriting from the
 * empty Base kind leaves a kind with exactly the ids it declares itself.
 */
#include "ui/style/ConfigurableKind.h"
#include "ui/style/Attributes.h"

#include <gtest/gtest.h>

namespace
{
TEST(ConfigurableKind, AttributeIdsJoinKindAndNameWithAHash)
{
    // An id is "Kind#Name", whether built directly or read from a declaration.
    EXPECT_EQ(makeAttributeId("SvgElement", "NORMAL"), juce::Identifier("SvgElement#NORMAL"));
    EXPECT_EQ(Attributes::LabelElement::FONT.getId(), juce::Identifier("LabelElement#FONT"));
    // The same name, WAVE, under two kinds gives two distinct ids, because the kind is part of
    // every id.
    EXPECT_NE(Attributes::WaveControl::WAVE.getId(), Attributes::WaveCurve::WAVE.getId());
}

TEST(ConfigurableKind, BaseDeclaresNothingSoTheEffectiveKindHasExactlyItsOwnIds)
{
    EXPECT_EQ(ConfigurableKind::base().name, juce::Identifier("Base"));
    // Base declares no ids, so inheriting from it adds nothing.
    EXPECT_TRUE(ConfigurableKind::base().ids.empty());

    // The effective kind keeps LabelElement's name. Comparing as a set ignores order and would
    // hide a duplicate id.
    auto const effective = ConfigurableKind::inheritBase(Attributes::LabelElement::kind);
    EXPECT_EQ(effective.name, juce::Identifier("LabelElement"));
    std::set<juce::String> ids;
    for (auto const& id : effective.ids)
        ids.insert(id.toString());
    EXPECT_EQ(ids, (std::set<juce::String>{"LabelElement#NORMAL", "LabelElement#OVER", "LabelElement#DOWN",
                                           "LabelElement#ON", "LabelElement#ON_OVER", "LabelElement#ON_DOWN",
                                           "LabelElement#DISABLED", "LabelElement#FONT",
                                           "LabelElement#JUSTIFICATION", "LabelElement#BORDERS"}));
}
} // namespace
