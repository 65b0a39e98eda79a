/*
 * Gives the shared popup menus the product's look by writing into the HxLookAndFeel found in the
 * UI domain. createUiResources first sets a fixed table of menu colour ids. It then builds tinted
 * tick and sub-menu caret images, header and item fonts, and insets. It hands these to the
 * look-and-feel as one UiResources value. The look-and-feel reference is taken at construction,
 * whereas UiCache is only looked up when the resources are built.
 */
#include "editor/ProductUiFactory.h"

#include "resources/EmbeddedResources.h"
#include "shell/ServiceProvider.h"
#include "ui/elements/SvgIndexedColourSpace.h"
#include "ui/elements/UiCache.h"
#include "ui/menus/HxLookAndFeel.h"
#include "ui/services/CreateFont.h"

namespace
{
// Stored as int because the resource styles below take justification flags as a plain integer.
constexpr int leftCentred = juce::Justification::centredLeft;
// Colour ids with no named constant; the loop sets them like the named ones.
constexpr int transparentColourId = 103;
constexpr int columnColourId = 106;

// The menu images are single-colour line drawings: the whole drawing takes the colour.
std::shared_ptr<Svg> createMenuImage(UiCache& cache, EmbeddedResource const& asset, juce::Colour colour)
{
    std::shared_ptr<Svg> image = cache.createSvg(asset);
    // The single-join-alpha space lets one colour index recolour the whole drawing; index 0 below
    // is that colour.
    image->setColourSpace(Svg::IndexedColourSpace::SINGLE_JOIN_ALPHA());
    image->setColour(0, colour);
    return image;
}
} // namespace

// Binds a reference, so the registered HxLookAndFeel must outlive this factory.
ProductUiFactory::ProductUiFactory(ServiceProvider& services)
    : UiFactory(&services), lookAndFeel(services.getService<HxLookAndFeel>(ServiceDomain::ui))
{
}

void ProductUiFactory::createUiResources()
{
    // Colours and resources write to separate parts of the look-and-feel, each call overwriting
    // its own earlier values.
    setMenuColours();
    setMenuResources();
}

void ProductUiFactory::setMenuColours()
{
    using Menu = juce::PopupMenu;
    // Values are ARGB with alpha in the top byte. For example, 0xF2121214 gives the background
    // alpha 242 of 255, about 95%, and 0x4CFFFFFF gives inactive text about 30% white.
    std::pair<int, juce::uint32> const colours[]{{HxLookAndFeel::menuOutlineColourId, 0xFF575759},
                                                 {HxLookAndFeel::menuSeparatorColourId, 0xFF333335},
                                                 {HxLookAndFeel::menuBackgroundColourId, 0xF2121214},
                                                 {Menu::highlightedBackgroundColourId, 0xFFFFE12E},
                                                 {Menu::headerTextColourId, 0xFFFFE12E},
                                                 {transparentColourId, 0x00000000},
                                                 {HxLookAndFeel::boxedHeaderTextColourId, 0xE6FFFFFF},
                                                 {HxLookAndFeel::boxedHeaderBackgroundColourId, 0xFF29292C},
                                                 {columnColourId, 0xFF333335},
                                                 {Menu::textColourId, 0xB2FFFFFF},
                                                 {HxLookAndFeel::tickedTextColourId, 0xFFFFFFFF},
                                                 {Menu::highlightedTextColourId, 0xFF000000},
                                                 {HxLookAndFeel::inactiveTextColourId, 0x4CFFFFFF},
                                                 {HxLookAndFeel::inactiveTickedTextColourId, 0x4CFFFFFF}};
    for (auto const& [id, argb] : colours)
        lookAndFeel.setColour(id, juce::Colour(argb));
}

void ProductUiFactory::setMenuResources()
{
    // Fetched here rather than in the constructor, so UiCache only needs to be registered by the
    // time resources are created.
    auto& cache = getServiceProvider()->getService<UiCache>(ServiceDomain::ui);
    UiResources resources;
    resources.tickImage = createMenuImage(cache, EmbeddedResources::menu_tick_svg, juce::Colour(0xFFFFE12E));
    // The highlighted tick is half-alpha black (alpha 0x80), drawn over the accent highlight
    // background.
    resources.tickImageHighlighted =
        createMenuImage(cache, EmbeddedResources::menu_tick_svg, juce::Colour(0x80000000));
    resources.tickBorders = {0, 0, 0, 0};
    resources.subMenuArrowImage =
        createMenuImage(cache, EmbeddedResources::sub_menu_caret_svg, juce::Colour(0xB2FFFFFF));
    resources.subMenuArrowImageHighlighted =
        createMenuImage(cache, EmbeddedResources::sub_menu_caret_svg, juce::Colour(0xFF000000));
    resources.subMenuArrowBorders = {0, 0, 0, -4};
    resources.boxedHeaderStyle = {createFont(2, juce::Font::bold), {12, 20, 12, 20}, leftCentred};
    resources.plainHeaderStyle = {createFont(7, juce::Font::bold), {13, 20, 2, 20}, leftCentred};
    resources.itemStyle = {createFont(2, 0), {1, 20, 3, 20}, leftCentred};
    resources.highlightInset = {0, 2, 1, 1};
    resources.boxedHeaderFillInset = {3, 3, 3, 2};
    // Moved, so the local resources are empty afterwards and must not be read.
    lookAndFeel.setResources(std::move(resources));
}
