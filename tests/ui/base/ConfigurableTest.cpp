/*
 * Checks Configurable, which holds a list of attribute-list variants and the index of the current
 * one. setVariants and setVariant keep the index in range and report a change through
 * variantChanged and then applyStyle. Attributes are read from and written to the current variant
 * only. RecordingConfigurable logs each hook, with the index it sees, so the tests can check both
 * order and timing.
 */
#include "ui/base/Configurable.h"
#include "ui/style/Attributes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
namespace Back = Attributes::BackgroundElement;

class RecordingConfigurable : public Configurable
{
public:
    // Logs the index as it is when the hook runs, which shows that the index is updated before
    // variantChanged.
    void variantChanged() override { log.push_back("variantChanged " + std::to_string(getVariantIndex())); }
    void applyStyle() override { log.push_back("applyStyle"); }

    std::vector<std::string> log;
};

// Builds count variants whose NORMAL colours are opaque and differ in their lowest byte, so no two
// variants are equal.
AttributeListSet variants(size_t count)
{
    AttributeListSet set;
    for (size_t i = 0; i < count; ++i)
        set.push_back({{Back::NORMAL, juce::Colour(static_cast<juce::uint32>(0xFF000000 + i))}});
    return set;
}

using Log = std::vector<std::string>;

TEST(Configurable, StartsWithOneEmptyVariantOfTheBaseKind)
{
    Configurable const configurable;
    EXPECT_EQ(configurable.getVariants().size(), 1u);
    EXPECT_EQ(configurable.getVariantIndex(), 0);
    EXPECT_EQ(&configurable.kind(), &ConfigurableKind::base());
    EXPECT_EQ(configurable.getAttribute(Back::NORMAL), juce::Colour());
}

TEST(Configurable, SetVariantsKeepsTheIndexWhereItStillExists)
{
    struct Case
    {
        size_t count;
        int expectedIndex;
        Log expectedLog;
    };
    // From index 2 of three: an empty list leaves index 2 and logs nothing. One variant drops the
    // index to 0 and reports the change. Three variants keep index 2, so only applyStyle runs.
    for (auto const& c :
         {Case{0, 2, {}}, Case{1, 0, {"variantChanged 0", "applyStyle"}}, Case{3, 2, {"applyStyle"}}})
    {
        RecordingConfigurable configurable;
        configurable.setVariants(variants(3));
        configurable.setVariant(2);
        configurable.log.clear();
        configurable.setVariants(variants(c.count));
        EXPECT_EQ(configurable.getVariantIndex(), c.expectedIndex) << c.count;
        EXPECT_EQ(configurable.log, c.expectedLog) << c.count;
    }
}

TEST(Configurable, SetVariantNotifiesOnlyAChange)
{
    RecordingConfigurable configurable;
    configurable.setVariants(variants(3));
    configurable.log.clear();
    // Selecting the variant already current logs nothing.
    configurable.setVariant(0);
    EXPECT_TRUE(configurable.log.empty());
    configurable.setVariant(1);
    EXPECT_EQ(configurable.log, (Log{"variantChanged 1", "applyStyle"}));
}

TEST(Configurable, IgnoresAVariantIndexOutOfRange)
{
    RecordingConfigurable configurable;
    configurable.setVariants(variants(2));
    configurable.log.clear();
    // With two variants, 2 is one past the end and -1 is below the start, so both are ignored.
    configurable.setVariant(2);
    configurable.setVariant(-1);
    EXPECT_EQ(configurable.getVariantIndex(), 0);
    EXPECT_TRUE(configurable.log.empty());
}

TEST(Configurable, ReadsAndWritesTheCurrentVariantOnly)
{
    RecordingConfigurable configurable;
    // Variant 0 sets NORMAL and variant 1 is empty. Reading at 1 gives the default colour, with no
    // fallback to variant 0.
    configurable.setVariants({{{Back::NORMAL, juce::Colours::red}}, {}});
    configurable.setVariant(1);
    EXPECT_EQ(configurable.getAttribute(Back::NORMAL), juce::Colour());

    configurable.log.clear();
    // A write restyles without a variant change, and it lands only in variant 1.
    configurable.setAttribute(Back::OVER, juce::Colours::blue);
    EXPECT_EQ(configurable.log, Log{"applyStyle"});
    EXPECT_EQ(configurable.getAttribute(Back::OVER), juce::Colours::blue);
    EXPECT_EQ(configurable.getVariants()[0].get(Back::OVER), juce::Colour());
}
} // namespace
