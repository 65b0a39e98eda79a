/*
 * Tests the product's style sheet, ProductStyles. The first group calls its methods directly and
 * checks colours, fonts, palettes, sizes and text kinds. It also checks that oscilloscope layer
 * lists are equal across sheet instances. The wrapper tests register a counting subclass with a
 * UiDomainInstance and resolve StyleWrappers through its services. They show that a cached method
 * runs once, that base and product method pointers land in separate subcaches, and that a wrapper
 * over an unrelated sheet class resolves to an empty style.
 */
#include "editor/ProductStyles.h"

#include "shell/ServiceProvider.h"
#include "ui/UiDomainInstance.h"
#include "ui/services/CreateFont.h"
#include "ui/style/Attributes.h"
#include "ui/style/StyleWrapper.h"

#include <gtest/gtest.h>

namespace
{
namespace A = Attributes;

// The product's sheet counting the runs of one method of each result type.
class CountingProductStyles : public ProductStyles
{
public:
    // Counts each run and then forwards to the product sheet, so the resolved values stay those of
    // ProductStyles.
    AttributeList selectValue() const override
    {
        ++selectValueCalls;
        return ProductStyles::selectValue();
    }

    // The list-set counterpart of selectValue, so caching is checked for both result types.
    AttributeListSet largeLinkKinds() const override
    {
        ++largeLinkKindsCalls;
        return ProductStyles::largeLinkKinds();
    }

    // Mutable because the counting overrides are const, as the sheet's methods are.
    mutable int selectValueCalls = 0;
    mutable int largeLinkKindsCalls = 0;
};

// A sheet class the product's sheet does not derive from.
class OtherSheet : public BaseStyles, public StylesBase
{
public:
    // Gives the same sheet version as the product sheet.
    int sheetVersion() const override { return 0; }
    // Its content is never read: the test expects a wrapper over this method to resolve to
    // nothing.
    AttributeList other() const { return {{A::Box::BACK, juce::Colours::red}}; }
};

class ProductStylesTest : public ::testing::Test
{
protected:
    // Reports the attribute's id name when the list lacks it, then reads the typed value.
    template <AttributeType N>
    static AttributeValueType<N> const& value(AttributeList const& list, TypedAttributeId<N> const& attribute)
    {
        auto const* stored = list.find(attribute.getId());
        EXPECT_NE(stored, nullptr) << attribute.getId().toString();
        return list.get(attribute);
    }

    // A plain sheet, with no cache in between, so each call runs the method itself.
    ProductStyles const styles;
};

TEST_F(ProductStylesTest, TheColourMethodsGiveTheProductsColours)
{
    EXPECT_EQ(styles.accentColour(), juce::Colour(0xFFFFE12E));
    EXPECT_EQ(styles.textColour(), juce::Colour(0xFF878387));
    EXPECT_EQ(styles.linkColour(), juce::Colour(0xFFFFE12E));
    EXPECT_EQ(styles.linkOverColour(), juce::Colour(0xFFFFE650));
    EXPECT_EQ(styles.shadeColour(), juce::Colour(0xFF000000));
    EXPECT_EQ(styles.sheetVersion(), 0);
}

TEST_F(ProductStylesTest, KeyColoursOfTheSheet)
{
    namespace L = A::LabelElement;
    namespace B = A::BackgroundElement;
    // The list is held by value because the sheet methods return fresh lists; the attribute is a
    // reference to a long-lived attribute constant.
    struct Case
    {
        char const* what;
        AttributeList list;
        ColourAttribute const& attribute;
        juce::uint32 argb;
    };
    Case const cases[]{
        {"dialog button idle", styles.dialogButtonLabel(), L::NORMAL, 0xB2FFFFFF},
        {"dialog button over", styles.dialogButtonLabel(), L::OVER, 0xFFFFFFFF},
        {"dialog button disabled", styles.dialogButtonLabel(), L::DISABLED, 0x47FFFFFF},
        {"select value on", styles.selectValue(), L::ON, 0xFFFFE12E},
        {"select value disabled", styles.selectValue(), L::DISABLED, 0xFF969696},
        {"select back disabled", styles.selectBack(), B::DISABLED, 0xFF29292C},
        {"dark button linked on-over", styles.darkButtonBack(), B::ON_OVER, 0xFF2A2A2A},
        {"dark button linked on", styles.darkButtonBack(), B::ON, 0xFF3C3C3C},
        {"dialog title", styles.dialogTitle(), L::NORMAL, 0xFFFFE12E},
        {"link label over", styles.linkLabel(), L::OVER, 0xFFFFE650},
        {"tip back", styles.tipBack(), B::NORMAL, 0xCC101010},
        {"tip fade from", styles.tipFade(), A::GradientElement::A, 0xFF000000},
        {"tip fade to", styles.tipFade(), A::GradientElement::B, 0x00000000},
        {"text selection", styles.darkTextEditor(), A::EditorControl::SELECTED_TEXT_BACK, 0x80FFE12E},
        {"light editor text", styles.lightTextEditor(), A::EditorControl::TEXT, 0xFFFFFFFF},
        {"tip text", styles.tipText(), A::TextElement::COLOUR, 0xFF878387},
        {"dialog overlay", styles.dialogOverlay(), A::Box::BACK, 0xD9000000},
    };
    // The case name is streamed into the failure message, so a failing row names itself.
    for (auto const& [what, list, attribute, argb] : cases)
        EXPECT_EQ(value(list, attribute), juce::Colour(argb)) << what;
}

TEST_F(ProductStylesTest, MergedAndShapedSettings)
{
    EXPECT_EQ(value(styles.tipText(), A::TextElement::BORDERS), juce::BorderSize<float>(2, 6, 2, 6));
    EXPECT_EQ(value(styles.tipText(), A::TextElement::JUSTIFICATION).getFlags(), 9);
    auto const tipView = styles.tipView();
    EXPECT_EQ(value(tipView, A::TipView::JUSTIFICATION).getFlags(), 36);
    EXPECT_EQ(value(tipView, A::TipView::MILLISECONDS_PER_PIXEL), 18);
    EXPECT_EQ(value(tipView, A::TipView::SCROLL_DELAY), 1500);
    EXPECT_EQ(value(tipView, A::TipView::BLEND_WIDTH), 15);
    EXPECT_EQ(value(styles.selectArrow(), A::SvgElement::NORMAL), (Palette{{0, juce::Colour(0x00FFFFFF)}}));
    EXPECT_EQ(value(styles.accentButtonIcon(), A::SvgElement::OVER),
              (Palette{{1, juce::Colour(0xFF414141)}, {2, juce::Colour(0xFFFFE650)}}));
    EXPECT_EQ(value(styles.panelBox(), A::Box::CORNERS), (Corners{3.0f, true, true, true, true}));
    // Fonts are compared with what createFont gives for the same two arguments.
    EXPECT_EQ(value(styles.selectValue(), A::LabelElement::FONT), createFont(4, 0));
    EXPECT_EQ(value(styles.dialogTitle(), A::LabelElement::FONT), createFont(4, 1));
    EXPECT_EQ(value(styles.linkLabel(), A::LabelElement::FONT), createFont(2, 4));

    // Two kinds, ordered as the link colour and then the link-over colour, the same values
    // linkColour and linkOverColour give.
    auto const links = styles.largeLinkKinds();
    // Asserted first, so the indexing below never reads past the end.
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(value(links[0], A::TextElementKind::KIND_COLOUR), juce::Colour(0xFFFFE12E));
    EXPECT_EQ(value(links[1], A::TextElementKind::KIND_COLOUR), juce::Colour(0xFFFFE650));
    auto const kinds = styles.smallTextKinds();
    ASSERT_EQ(kinds.size(), 1u);
    EXPECT_EQ(value(kinds[0], A::TextElementKind::KIND_FONT), createFont(2, 1));
}

TEST_F(ProductStylesTest, KeyValuesOfTheControlStyles)
{
    namespace L = A::LabelElement;
    namespace B = A::BackgroundElement;
    namespace S = A::SvgElement;
    // Same shape as the sheet cases above: a fresh list, a reference to its attribute, and the
    // expected ARGB.
    struct Case
    {
        char const* what;
        AttributeList list;
        ColourAttribute const& attribute;
        juce::uint32 argb;
    };
    Case const cases[]{
        {"mix ring", styles.mixRing(), A::RingElement::NORMAL, 0xFFFFE12E},
        {"mix caption", styles.mixCaption(), L::NORMAL, 0xFF878387},
        {"mix value down", styles.mixValue(), L::DOWN, 0xFFD6D3D6},
        {"band button on", styles.bandButtonBack(), B::ON, 0xFFFFE12E},
        {"band label on", styles.bandButtonLabel(), L::ON, 0xFF000000},
        {"band bar disabled", styles.bandSliderBar(), B::DISABLED, 0xFF3E3E3E},
        {"selector over", styles.selectorItemBack(), B::OVER, 0x1AFFFFFF},
        {"selector on", styles.selectorItemBack(), B::ON, 0xFFFFE12E},
        {"selector label on", styles.selectorItemLabel(), L::ON, 0xFF000000},
        {"button on", styles.buttonBack(), B::ON, 0xFFFFE12E},
        {"wave item on", styles.waveSelectorItem(), A::WaveElement::ON, 0xFF000000},
        {"frequency over", styles.bandFrequencyValue(), L::OVER, 0xFFD1CDD1},
    };
    for (auto const& [what, list, attribute, argb] : cases)
        EXPECT_EQ(value(list, attribute), juce::Colour(argb)) << what;

    // Only the radius is checked, against the fully round constant, not the per-corner flags.
    EXPECT_EQ(value(styles.selectorItemBack(), B::CORNERS).radius, Corners::fullyRound);
    EXPECT_FLOAT_EQ(value(styles.waveSelectorItem(), A::WaveElement::THICKNESS_ON), 2.3f);
    EXPECT_FLOAT_EQ(value(styles.mixRing(), A::RingElement::WIDTH), 7.0f);
    EXPECT_EQ(value(styles.mixKnobTop(), S::DOWN),
              (Palette{{1, juce::Colour(0xFFFFE12E)}, {2, juce::Colour(0xFF1B1B1B)}}));
    EXPECT_EQ(value(styles.toggleIcon(), S::ON_OVER), (Palette{{0, juce::Colour(0xFFFFE341)}}));
    EXPECT_EQ(value(styles.bandSliderKnob(), S::DOWN), (Palette{{0, juce::Colour(0xFF000000)},
                                                                {1, juce::Colour(0xFF5E5E5E)},
                                                                {2, juce::Colour(0xFFFFE12E)}}));
    EXPECT_EQ(value(styles.mixCaption(), L::FONT), createFont(4, 1));
    EXPECT_EQ(value(styles.oscilloscope(), A::OscilloscopeView::VIEW_MODE), 1);
}

TEST_F(ProductStylesTest, OscilloscopeLayersComeFromOneTableBuiltOnce)
{
    struct Case
    {
        Defs::OscilloscopeLayer layer;
        juce::uint32 argb;
        bool lineWhenClear;
    };
    for (auto const& c : {Case{Defs::OscilloscopeLayer::Input, 0xCC282828, true},
                          Case{Defs::OscilloscopeLayer::Output, 0xCCBAB5BA, true},
                          Case{Defs::OscilloscopeLayer::Sidechain, 0x66FFE12E, false}})
    {
        auto const list = styles.oscilloscopeLayer(c.layer);
        // The layer colour carries no second colour, only the first.
        EXPECT_EQ(value(list, A::Layer::COLOUR), (LayerColour{juce::Colour(c.argb), std::nullopt}));
        EXPECT_EQ(value(list, A::Layer::DRAW_LINE_WHEN_CLEAR), c.lineWhenClear);
        // A freshly built sheet must give an equal list, so layer lists do not depend on which
        // sheet instance asks.
        EXPECT_EQ(ProductStyles().oscilloscopeLayer(c.layer), list);
    }
}

class ProductStyleWrappersTest : public ::testing::Test
{
protected:
    // Returns a reference into the cache, so tests can compare addresses to tell a cached result
    // from a new one.
    AttributeListSet const& resolve(StyleWrapper const& wrapper) const
    {
        return wrapper.resolve(ui.services());
    }

    UiDomainInstance ui;
    // ui is declared first, so it exists when this initializer registers the counting sheet; the
    // reference stays usable while ui owns the sheet.
    CountingProductStyles& styles = ui.registerSheet(std::make_unique<CountingProductStyles>());
};

TEST_F(ProductStyleWrappersTest, EachMethodRunsOncePerOpenEditorWhateverAsksForIt)
{
    // The first resolve runs selectValue; the second must hand back the very same object.
    auto const& first = resolve(&BaseStyles::selectValue);
    EXPECT_EQ(&resolve(&BaseStyles::selectValue), &first);
    resolve(&BaseStyles::largeLinkKinds);
    resolve(&BaseStyles::largeLinkKinds);
    // Both methods were resolved twice but ran once each, so the later resolves came from the
    // cache.
    EXPECT_EQ(styles.selectValueCalls, 1);
    EXPECT_EQ(styles.largeLinkKindsCalls, 1);
    ASSERT_EQ(first.size(), 1u);
    // The ON label colour is the accent colour, proving the cached list is the product sheet's.
    EXPECT_EQ(first[0].get(A::LabelElement::ON), juce::Colour(0xFFFFE12E));
    EXPECT_EQ(resolve(&BaseStyles::largeLinkKinds).size(), 2u);
}

TEST_F(ProductStyleWrappersTest, SheetClassesNeverShareASubcache)
{
    auto& cache = ui.services().getService<StylesCache>(ServiceDomain::ui);
    auto const& framework = resolve(&BaseStyles::selectValue);
    // The same method reached through the derived class's pointer is cached apart: equal content,
    // different objects, two subcaches, and selectValue runs a second time.
    auto const& product = resolve(&ProductStyles::selectValue);
    EXPECT_NE(&framework, &product);
    EXPECT_EQ(framework, product);
    EXPECT_EQ(cache.getSubcacheCount(), 2u);
    EXPECT_EQ(styles.selectValueCalls, 2);
}

TEST_F(ProductStyleWrappersTest, AWrapperOverAnotherSheetClassGivesTheEmptyStyle)
{
    // The registered sheet does not derive from OtherSheet, so resolving a method of that class
    // yields an empty set.
    EXPECT_TRUE(resolve(&OtherSheet::other).empty());
}
} // namespace
