/*
 * Checks AttributeValue, the typed value an AttributeList stores. Reading an attribute that is
 * unset, or stored as another type, gives that type's default. Each value reports its type, get
 * with the wrong type yields null, and copies are independent of each other.
 */
#include "ui/style/AttributeList.h"
#include "ui/style/Attributes.h"

#include <gtest/gtest.h>

namespace
{
// An attribute read from a list that does not set it, and from one that sets an int under its id.
template <AttributeType N>
void expectDefault(TypedAttributeId<N> const& attribute, AttributeValueType<N> const& expected)
{
    // The first read is from an empty list. The attribute's id is printed if it fails.
    EXPECT_EQ(AttributeList().get(attribute), expected) << attribute.getId().toString();
    AttributeList mistyped;
    // Stores int 7 under the attribute's id, whatever type the attribute declares.
    mistyped.set(attribute.getId(), AttributeValue::of<AttributeType::INT>(7));
    // For an INT attribute the stored 7 has the declared type, so it is not a mistype and this
    // check is skipped.
    if constexpr (N != AttributeType::INT)
    {
        EXPECT_EQ(mistyped.get(attribute), expected) << attribute.getId().toString() << " mistyped";
    }
}

TEST(AttributeValue, UnsetOrMistypedAttributesReadAsTheirTypesDefault)
{
    // One row per attribute type, each paired with the default the test expects for that type.
    expectDefault(Attributes::BarElement::ADAPT_CORNERS, false);
    expectDefault(Attributes::TextElement::MAX_TEXT_WIDTH, 0);
    expectDefault(Attributes::RingElement::WIDTH, 0.0f);
    expectDefault(Attributes::LabelElement::NORMAL, juce::Colour(0x00000000));
    expectDefault(Attributes::SvgElement::NORMAL, Palette{});
    expectDefault(Attributes::LabelElement::FONT, std::optional<juce::Font>{});
    expectDefault(Attributes::LabelElement::JUSTIFICATION, juce::Justification(36));
    expectDefault(Attributes::LabelElement::BORDERS, juce::BorderSize<float>(0.0f));
    expectDefault(Attributes::BackgroundElement::CORNERS, Corners{0.0f, true, true, true, true});
    expectDefault(Attributes::Layer::COLOUR, LayerColour{juce::Colour(), std::nullopt});
}

TEST(AttributeValue, IsNumberedByItsType)
{
    EXPECT_EQ(AttributeValue().getType(), AttributeType::EMPTY);
    EXPECT_TRUE(AttributeValue().isEmpty());
    auto const corners = AttributeValue::of<AttributeType::CORNERS>(Corners{4.0f});
    // The enum's numeric value is pinned here, so reordering AttributeType breaks this line.
    EXPECT_EQ(static_cast<int>(corners.getType()), 10);
    EXPECT_EQ(corners.get<AttributeType::CORNERS>()->radius, 4.0f);
    // A request for another type gives null rather than a converted value.
    EXPECT_EQ(corners.get<AttributeType::COLOUR>(), nullptr);
    auto const layer = AttributeValue::of<AttributeType::LAYER_COLOUR>(LayerColour{juce::Colours::red, {}});
    EXPECT_EQ(static_cast<int>(layer.getType()), 11);
}

TEST(AttributeValue, CopiesItsValue)
{
    auto const original = AttributeValue::of<AttributeType::PALETTE>(
        Palette{{0, juce::Colours::red}, {3, juce::Colours::blue}});
    auto copy = original;
    EXPECT_EQ(copy, original);
    // Reassigning the copy to a FONT value leaves the original's two palette entries in place.
    copy = AttributeValue::of<AttributeType::FONT>(juce::Font(14.0f));
    EXPECT_EQ(copy.getType(), AttributeType::FONT);
    EXPECT_EQ(original.get<AttributeType::PALETTE>()->size(), 2u);
}
} // namespace
