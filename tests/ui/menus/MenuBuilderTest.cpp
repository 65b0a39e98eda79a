#include "ui/menus/MenuBuilder.h"

#include "MenuRows.h"
#include "ui/UiDomainInstance.h"
#include "ui/menus/HxLookAndFeel.h"

#include <gtest/gtest.h>

namespace
{
class MenuBuilderTest : public ::testing::Test
{
protected:
    UiDomainInstance ui;
    ServiceProvider& provider = ui.services();
};

TEST_F(MenuBuilderTest, MarksFrameTheRows)
{
    using Step = std::function<void(MenuBuilder&)>;
    const Step item = [](MenuBuilder& b) { b.addItem("A", 1, true, false); };
    const Step header = [](MenuBuilder& b) { b.addSectionHeader("H"); };
    const Step separator = [](MenuBuilder& b) { b.addSeparator(); };
    const Step bottom = [](MenuBuilder& b) { b.addBottomMark(); };
    const Step spacer = [](MenuBuilder& b) { b.addSpacer(40); };

    struct Case
    {
        const char* name;
        std::vector<Step> steps;
        juce::StringArray rows;
    };
    const Case cases[] = {
        {"one item", {item}, {"H:##t*", "I1:A", "H:##b*"}},
        {"header first", {header, item}, {"H:H", "I1:A", "H:##b*"}},
        {"nothing", {}, {}},
        {"bottom marks", {item, bottom, bottom}, {"H:##t*", "I1:A", "H:##b*", "H:##b*"}},
        {"separators", {separator, separator}, {"H:##t*", "-", "H:##b*"}},
        {"spacer", {item, spacer}, {"H:##t*", "I1:A", "H:##40"}},
        {"spacer first", {spacer, item}, {"H:##40", "I1:A", "H:##b*"}},
    };
    for (const auto& c : cases)
    {
        MenuBuilder builder(provider);
        for (const auto& step : c.steps)
            step(builder);
        EXPECT_EQ(rowsOf(builder.takeMenu()), c.rows) << c.name;
    }
}

TEST_F(MenuBuilderTest, TakingTheMenuStartsAfresh)
{
    MenuBuilder builder(provider);
    builder.addItem("A", builder.nextItemId++, true, true);
    EXPECT_EQ(rowsOf(builder.takeMenu()), (juce::StringArray{"H:##t*", "I1:A (ticked)", "H:##b*"}));
    builder.addItem("B", builder.nextItemId++, false, false);
    EXPECT_EQ(rowsOf(builder.takeMenu()), (juce::StringArray{"H:##t*", "I2:B (disabled)", "H:##b*"}));
    EXPECT_EQ(builder.takeMenu().getNumItems(), 0);
}

TEST_F(MenuBuilderTest, MarksUseThePrefixOfTheCurrentResources)
{
    auto& lookAndFeel = provider.getService<HxLookAndFeel>(ServiceDomain::ui);
    auto resources = lookAndFeel.getResources();
    resources.layoutMarkPrefix = "%%";
    lookAndFeel.setResources(resources);
    MenuBuilder builder(provider);
    builder.addItem("A", 1, true, false);
    EXPECT_EQ(rowsOf(builder.takeMenu()), (juce::StringArray{"H:%%t*", "I1:A", "H:%%b*"}));
}
} // namespace
