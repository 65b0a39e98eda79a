/*
 * Checks ConfigurableElement inside a real UI domain whose style sheet is CountingStyles. addTo
 * applies the element's default size before the placement. setStyle replaces the variant list and
 * addStyle overlays one onto it, and an empty StyleWrapper leaves both untouched. RecordingElement
 * logs the variantChanged and applyStyle hooks so each test can see which of them ran.
 */
#include "ui/base/ConfigurableElement.h"
#include "ui/UiDomainInstance.h"
#include "ui/base/Bounds.h"
#include "ui/base/TopLeft.h"
#include "ui/style/CountingStyles.h"
#include "ui/style/StyleWrapper.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace
{
namespace Back = Attributes::BackgroundElement;
using Log = std::vector<std::string>;

// Logs its two hooks, and its defaultSize decides whether addTo resizes it.
class RecordingElement : public ConfigurableElement
{
public:
    using ConfigurableElement::ConfigurableElement;

    void variantChanged() override { log.push_back("variantChanged"); }
    void applyStyle() override { log.push_back("applyStyle"); }
    std::optional<juce::Point<int>> getDefaultSize() const override { return defaultSize; }

    Log log;
    std::optional<juce::Point<int>> defaultSize;
};

class ConfigurableElementTest : public ::testing::Test
{
protected:
    UiDomainInstance ui;
    CountingStyles::Calls calls;
    // Members initialise in declaration order, so the sheet is registered with the UI domain
    // before element is built from its services.
    CountingStyles& sheet = ui.registerSheet(std::make_unique<CountingStyles>(calls));
    RecordingElement element{ui.services()};
};

TEST_F(ConfigurableElementTest, AddToAppliesTheDefaultSizeBeforeThePlacement)
{
    juce::Component parent;
    element.setBounds(1, 2, 3, 4);
    // With no default size the element keeps 3 by 4, and TopLeft only moves it to 10, 5.
    element.addTo(parent, TopLeft(10, 5));
    EXPECT_EQ(element.getBounds(), juce::Rectangle<int>(10, 5, 3, 4));

    element.defaultSize = juce::Point<int>(120, 20);
    // The default 120 by 20 is applied first, and TopLeft, which sets no size, keeps it.
    element.addTo(parent, TopLeft(10, 5));
    EXPECT_EQ(element.getBounds(), juce::Rectangle<int>(10, 5, 120, 20));
    // A Bounds that gives a size overrides the default size.
    element.addTo(parent, Bounds(10, 5, 50, 50));
    EXPECT_EQ(element.getBounds(), juce::Rectangle<int>(10, 5, 50, 50));
    parent.removeAllChildren();
}

TEST_F(ConfigurableElementTest, SetStyleReplacesTheVariantsAndIgnoresAnEmptyStyle)
{
    // An empty wrapper calls no hook.
    element.setStyle(StyleWrapper());
    EXPECT_TRUE(element.log.empty());

    element.setStyle(&BaseStyles::largeTextKinds);
    element.setVariant(2);
    element.log.clear();
    // Index 2 does not survive the new variants, so the index falls to 0. variantChanged comes
    // before applyStyle, and the colour is read from the new first variant.
    element.setStyle(&BaseStyles::selectBack);
    EXPECT_EQ(element.log, (Log{"variantChanged", "applyStyle"}));
    EXPECT_EQ(element.getVariantIndex(), 0);
    EXPECT_EQ(element.getAttribute(Back::NORMAL), juce::Colours::red);
}

TEST_F(ConfigurableElementTest, AddStyleOverlaysVariantByVariant)
{
    element.setStyle(&BaseStyles::largeTextKinds);
    element.setVariant(1);
    element.log.clear();
    // The index stays at 1, so only applyStyle runs.
    element.addStyle(&BaseStyles::panelBox);
    EXPECT_EQ(element.log, Log{"applyStyle"});

    auto const& variants = element.getVariants();
    // The overlay keeps the three variants of largeTextKinds and writes its own values into
    // variant 0.
    ASSERT_EQ(variants.size(), 3u);
    EXPECT_EQ(variants[0].get(Back::NORMAL), juce::Colours::blue);
    EXPECT_EQ(variants[0].get(Back::CORNERS).radius, 3.0f);
    // Variants beyond the overlay's stay as they are.
    EXPECT_EQ(variants[1], (AttributeList{{Back::NORMAL, juce::Colours::yellow}}));

    element.log.clear();
    // An empty overlay calls no hook.
    element.addStyle(StyleWrapper());
    EXPECT_TRUE(element.log.empty());
}
} // namespace
