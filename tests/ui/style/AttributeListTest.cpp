/*
 * Checks how an AttributeList is built from braced settings, read back by typed attribute, and
 * merged with another list. A setting gives either a value or another attribute to copy from. Each
 * case compares a list built from settings with one built by explicit set calls.
 */
#include "ui/style/AttributeList.h"
#include "ui/style/Attributes.h"

#include <gtest/gtest.h>

namespace
{
namespace Label = Attributes::LabelElement;
namespace Svg = Attributes::SvgElement;

auto const red = juce::Colours::red;
auto const green = juce::Colours::green;
auto const blue = juce::Colours::blue;
auto const white = juce::Colours::white;

// Calls set once per pair, in order, which gives an expected list that does not depend on the
// settings constructor.
AttributeList listOf(std::initializer_list<std::pair<ColourAttribute const*, juce::Colour>> colours)
{
    AttributeList list;
    for (auto const& [attribute, colour] : colours)
        list.set(*attribute, colour);
    return list;
}

struct SettingsCase
{
    char const* name;
    AttributeList built;
    AttributeList expected;
};

TEST(AttributeList, BuildsFromSettingsInOrder)
{
    // First case: NORMAL=red, then ON copies NORMAL (red), then NORMAL=blue. ON keeps red because
    // the copy was taken earlier.
    std::vector<SettingsCase> const cases{
        {"a source copies what the list holds at that point",
         {{Label::NORMAL, red}, {Label::ON, Label::NORMAL}, {Label::NORMAL, blue}},
         listOf({{&Label::ON, red}, {&Label::NORMAL, blue}})},
        {"the last setting of an id wins",
         {{Label::OVER, red}, {Label::OVER, green}},
         listOf({{&Label::OVER, green}})},
        {"a source the list does not hold adds no entry",
         {{Label::ON, Label::NORMAL}, {Label::OVER, white}},
         listOf({{&Label::OVER, white}})},
        {"a later source sees the replaced value",
         {{Label::NORMAL, red}, {Label::NORMAL, green}, {Label::DOWN, Label::NORMAL}},
         listOf({{&Label::NORMAL, green}, {&Label::DOWN, green}})},
    };
    // Each case's name is printed when it fails.
    for (auto const& c : cases)
        EXPECT_EQ(c.built, c.expected) << c.name;
}

TEST(AttributeList, PaletteAndLayerColourSettings)
{
    AttributeList const list{
        {Svg::NORMAL, red}, {Svg::OVER, {{1, green}, {2, blue}}}, {Attributes::Layer::COLOUR, white}};
    EXPECT_EQ(list.get(Svg::NORMAL), (Palette{{0, red}}));
    EXPECT_EQ(list.get(Svg::OVER), (Palette{{1, green}, {2, blue}}));
    EXPECT_EQ(list.get(Attributes::Layer::COLOUR), (LayerColour{white, std::nullopt}));
}

TEST(AttributeList, IdsOfDifferentKindsDiffer)
{
    AttributeList const list{{Attributes::RingElement::NORMAL, red}};
    EXPECT_NE(Label::NORMAL.getId(), Attributes::RingElement::NORMAL.getId());
    // The list only holds RingElement's NORMAL, so reading LabelElement's NORMAL gives a default
    // colour.
    EXPECT_EQ(list.get(Label::NORMAL), juce::Colour());
    EXPECT_EQ(list.get(Attributes::RingElement::NORMAL), red);
}

TEST(AttributeList, MergeLetsTheOverlayWin)
{
    // The second list overlays the first. OVER takes blue from the overlay, NORMAL comes only from
    // the base, and DOWN comes only from the overlay.
    auto const merged = mergeAttributeLists({{Label::NORMAL, red}, {Label::OVER, green}},
                                            {{Label::OVER, blue}, {Label::DOWN, white}});
    EXPECT_EQ(merged, listOf({{&Label::NORMAL, red}, {&Label::OVER, blue}, {&Label::DOWN, white}}));
}
} // namespace
