/*
 * Tests the menu builder, which wraps a popup menu with layout mark rows framing its content and
 * hands the finished menu out through takeMenu. Mark text follows the prefix in the look and
 * feel's current resources. Icons given through a style sheet are wrapped, padded, coloured and
 * named according to the style's attributes.
 */
#include "ui/menus/MenuBuilder.h"

#include "ui/UiDomainInstance.h"
#include "ui/menus/HxLookAndFeel.h"
#include "ui/style/Attributes.h"
#include "ui/style/BaseStyles.h"
#include "ui/style/StylesBase.h"
#include "ui/support/MenuRows.h"
#include "ui/support/SvgTestResource.h"

#include <gtest/gtest.h>

namespace menu_builder_test
{
namespace
{
// Each test gets its own ui instance, so a change to the shared look and feel's resources does not
// carry into another test.
class MenuBuilderTest : public ::testing::Test
{
protected:
    UiDomainInstance ui;
    ServiceProvider& provider = ui.services();
};

TEST_F(MenuBuilderTest, MarksFrameTheRows)
{
    using Step = std::function<void(MenuBuilder&)>;
    // The last two flags are enabled and ticked, in that order, as the ticked and disabled rows in
    // the next test show.
    const Step item = [](MenuBuilder& b) { b.addItem("A", 1, {}, true, false); };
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
    // The cases show where marks go. A top mark comes before the first row unless that row is a
    // header or a spacer. A bottom mark comes after the last row unless a spacer or an explicit
    // bottom mark ends the menu. An empty builder gets no marks at all. Two separators in a row
    // show as a single one.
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
        // A fresh builder for each case, so rows from one case never reach the next.
        MenuBuilder builder(provider);
        for (const auto& step : c.steps)
            step(builder);
        // The case name is streamed in so that a failure names the case it came from.
        EXPECT_EQ(rowsOf(builder.takeMenu()), c.rows) << c.name;
    }
}

TEST_F(MenuBuilderTest, TakingTheMenuStartsAfresh)
{
    MenuBuilder builder(provider);
    // nextItemId is a public counter the caller advances. takeMenu does not reset it, which is why
    // the second item shows as id 2.
    builder.addItem("A", builder.nextItemId++, {}, true, true);
    EXPECT_EQ(rowsOf(builder.takeMenu()), (juce::StringArray{"H:##t*", "I1:A (ticked)", "H:##b*"}));
    builder.addItem("B", builder.nextItemId++, {}, false, false);
    EXPECT_EQ(rowsOf(builder.takeMenu()), (juce::StringArray{"H:##t*", "I2:B (disabled)", "H:##b*"}));
    // Once the menu has been taken the builder is empty, and an empty builder yields a menu with
    // no rows, not even marks.
    EXPECT_EQ(builder.takeMenu().getNumItems(), 0);
}

TEST_F(MenuBuilderTest, MarksUseThePrefixOfTheCurrentResources)
{
    auto& lookAndFeel = provider.getService<HxLookAndFeel>(ServiceDomain::ui);
    auto resources = lookAndFeel.getResources();
    // Only the resources fetched at construction or at addItem time can matter here, so the
    // builder is created after the prefix change.
    resources.layoutMarkPrefix = "%%";
    lookAndFeel.setResources(resources);
    MenuBuilder builder(provider);
    builder.addItem("A", 1, {}, true, false);
    EXPECT_EQ(rowsOf(builder.takeMenu()), (juce::StringArray{"H:%%t*", "I1:A", "H:%%b*"}));
}
} // namespace

namespace
{
namespace Menu = Attributes::MenuBuilder;

// Icon styles by case number, and one drawing of 16 x 16 in slot 0.
class IconStyles : public BaseStyles, public StylesBase
{
public:
    int sheetVersion() const override { return 0; }

    // Picks an attribute list by case number. Any number not listed, including 0, gives an empty
    // list and so the default icon handling.
    AttributeList icon(int which) const
    {
        switch (which)
        {
        case 1:
            // JUCE BorderSize takes top, left, bottom, right, so this pads 2 above and below and 4
            // on each side. The 16 by 16 drawing becomes 24 by 20.
            return {{Menu::BORDERS, juce::BorderSize<float>(2.0f, 4.0f, 2.0f, 4.0f)}};
        case 2:
            // Left and right are zero and the top and bottom cancel, so the width stays 16. The
            // test below expects the layer to remain the plain Svg with no wrapper.
            return {{Menu::BORDERS, juce::BorderSize<float>(1.0f, 0.0f, -1.0f, 0.0f)}};
        case 3:
            return {{Menu::ICON_NORMAL, juce::Colours::red}};
        case 4:
            // Only the hover colour is added here; the test below shows it reaching the odd layers
            // while the even ones keep the normal colour.
            return {{Menu::ICON_NORMAL, juce::Colours::red}, {Menu::ICON_HOVER, juce::Colours::blue}};
        case 5:
            return {{Menu::REPLACES_TICK, true},
                    {Menu::USE_FULL_AREA, true},
                    {Menu::JUSTIFICATION, juce::Justification(juce::Justification::centred)}};
        default:
            return {};
        }
    }
};

class MenuBuilderIconTest : public ::testing::Test
{
protected:
    // The sheet must be registered before any builder looks up IconStyles::icon through the style
    // wrapper.
    MenuBuilderIconTest() { ui.registerSheet(std::make_unique<IconStyles>()); }

    // The icon of an item built with the style case, and the item's text.
    std::pair<std::unique_ptr<juce::Drawable>, juce::String> iconItem(int styleCase)
    {
        MenuItemSetup setup;
        // All icon slots are filled with the same 16 by 16 drawing, which gives the eight layers
        // the tests expect.
        setup.icons.emplace();
        setup.icons->fill(SvgSource::of(drawing.get()));
        // The style is bound to the case number, so the builder calls icon(styleCase) when it
        // needs the attributes.
        setup.style = StyleWrapper(&IconStyles::icon, std::tuple{styleCase});
        MenuBuilder builder(provider);
        builder.addItem("Update Available", 1, setup, true, false);
        const auto menu = builder.takeMenu();
        // Returns a copy of the first item image found, together with the item text, which carries
        // the width markup. If no item has an image, an empty pair comes back.
        for (juce::PopupMenu::MenuItemIterator it(menu); it.next();)
            if (it.getItem().image != nullptr)
                return {it.getItem().image->createCopy(), it.getItem().text};
        return {};
    }

    // The colour at the middle of an icon layer.
    static juce::Colour layerColour(const juce::Drawable& icon, int layer)
    {
        juce::Image image(juce::Image::ARGB, 32, 32, true);
        juce::Graphics g(image);
        dynamic_cast<const juce::Drawable*>(icon.getChildComponent(layer))->draw(g, 1.0f);
        // The image is cleared, so only the drawn layer shows. Point (10, 9) lies inside the
        // unpadded 16 by 16 rectangle, away from its edges.
        return image.getPixelAt(10, 9);
    }

    UiDomainInstance ui;
    ServiceProvider& provider = ui.services();
    // An opaque black square that fills its whole 16 by 16 view box, so every pixel it covers has
    // alpha 255.
    SvgTestResource drawing{"icon.8.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16"
        viewBox="0 0 16 16"><rect width="16" height="16" fill="#000000"/></svg>)"};
};

TEST_F(MenuBuilderIconTest, BordersWrapEachLayerAndWidenTheText)
{
    const auto [icon, text] = iconItem(1);
    ASSERT_NE(icon, nullptr);
    // The width markup gives the padded icon width: 4 + 16 + 4 = 24.
    EXPECT_EQ(text, "#{24}Update Available");
    EXPECT_EQ(icon->getNumChildComponents(), 8);
    EXPECT_EQ(dynamic_cast<juce::DrawableComposite&>(*icon).getBoundingBox().getBoundingBox(),
              juce::Rectangle<float>(0.0f, 0.0f, 24.0f, 20.0f));
    for (int layer = 0; layer < 8; ++layer)
    {
        auto* wrapper = dynamic_cast<juce::DrawableComposite*>(icon->getChildComponent(layer));
        ASSERT_NE(wrapper, nullptr);
        // The wrapper is a plain composite, not an Svg, so the padding lives in the wrapper and
        // the drawing inside is unchanged.
        EXPECT_EQ(dynamic_cast<Svg*>(wrapper), nullptr);
        EXPECT_EQ(wrapper->getContentArea(), juce::Rectangle<float>(0.0f, 0.0f, 24.0f, 20.0f));
    }
    // Each drawing sits 4 right and 2 down in its wrapper.
    juce::Image image(juce::Image::ARGB, 32, 32, true);
    juce::Graphics g(image);
    dynamic_cast<juce::Drawable*>(icon->getChildComponent(0))->draw(g, 1.0f);
    // The square covers x 4 to 19 and y 2 to 17: 4 + 15 = 19 and 2 + 15 = 17. The pixels just
    // outside each edge stay clear.
    EXPECT_EQ(image.getPixelAt(4, 2).getAlpha(), 255);
    EXPECT_EQ(image.getPixelAt(19, 17).getAlpha(), 255);
    EXPECT_EQ(image.getPixelAt(3, 2).getAlpha(), 0);
    EXPECT_EQ(image.getPixelAt(4, 1).getAlpha(), 0);
    EXPECT_EQ(image.getPixelAt(20, 17).getAlpha(), 0);

    const auto [unwrapped, plainText] = iconItem(2);
    EXPECT_EQ(plainText, "#{16}Update Available");
    // With no net padding the layer is the Svg itself, and the text markup keeps the bare drawing
    // width of 16.
    EXPECT_NE(dynamic_cast<Svg*>(unwrapped->getChildComponent(0)), nullptr);
}

TEST_F(MenuBuilderIconTest, LayersTakeTheirPalettesThroughTheFallbacks)
{
    const auto [normalOnly, text1] = iconItem(3);
    // With only a normal colour given, every layer, the hover ones included, falls back to red.
    for (int layer = 0; layer < 8; ++layer)
        EXPECT_EQ(layerColour(*normalOnly, layer), juce::Colours::red) << layer;

    const auto [withHover, text2] = iconItem(4);
    for (int layer = 0; layer < 8; ++layer)
        EXPECT_EQ(layerColour(*withHover, layer), layer % 2 == 1 ? juce::Colours::blue : juce::Colours::red)
            << layer;
}

TEST_F(MenuBuilderIconTest, TheIconNamesItsPlacement)
{
    // The composite's name records the placement, and the name changes once the style asks for
    // tick replacement, full area and centring.
    EXPECT_EQ(iconItem(0).first->getName(), "34");
    EXPECT_EQ(iconItem(5).first->getName(), "%!36");
}
} // namespace
} // namespace menu_builder_test
