/*
 * Sets the look-and-feel's popup-menu colours from a table of id and colour pairs. It then draws
 * the tick and the sub-menu arrow from the SVG cache, each in a plain and a highlighted colour,
 * and hands the four images to the look-and-feel.
 */
#include "GalleryUiFactory.h"

#include "resources/EmbeddedResources.h"
#include "shell/ServiceProvider.h"
#include "ui/elements/UiCache.h"
#include "ui/menus/HxLookAndFeel.h"

void GalleryUiFactory::createUiResources()
{
    auto& services = *getServiceProvider();
    auto& lookAndFeel = services.getService<HxLookAndFeel>(ServiceDomain::ui);
    // The table is applied in order, so if an id appeared twice, the later entry would win.
    const std::pair<int, juce::uint32> colours[] = {
        {HxLookAndFeel::menuOutlineColourId, 0xFF575759},
        {HxLookAndFeel::menuSeparatorColourId, 0xFF333335},
        {HxLookAndFeel::menuBackgroundColourId, 0xF2121214},
        {103, 0x00000000},
        {HxLookAndFeel::boxedHeaderTextColourId, 0xE6FFFFFF},
        {HxLookAndFeel::boxedHeaderBackgroundColourId, 0xFF29292C},
        {106, 0xFF333335},
        {HxLookAndFeel::tickedTextColourId, 0xFFFFFFFF},
        {HxLookAndFeel::inactiveTextColourId, 0x4CFFFFFF},
        {HxLookAndFeel::inactiveTickedTextColourId, 0x4CFFFFFF},
        {juce::PopupMenu::highlightedBackgroundColourId, 0xFFFFE12E},
        {juce::PopupMenu::headerTextColourId, 0xFFFFE12E},
        {juce::PopupMenu::textColourId, 0xB2FFFFFF},
        {juce::PopupMenu::highlightedTextColourId, 0xFF000000},
    };
    for (const auto& [id, colour] : colours)
        lookAndFeel.setColour(id, juce::Colour(colour));

    auto& cache = services.getService<UiCache>(ServiceDomain::ui);
    UiResources resources;
    resources.tickImage = cache.createSvg(EmbeddedResources::menu_tick_svg, juce::Colour(0xFFFFE12E));
    // The highlighted variants are drawn for rows whose background is the accent colour set above,
    // which is why they use black tones rather than the accent.
    resources.tickImageHighlighted =
        cache.createSvg(EmbeddedResources::menu_tick_svg, juce::Colour(0x80000000));
    resources.subMenuArrowImage =
        cache.createSvg(EmbeddedResources::sub_menu_caret_svg, juce::Colour(0xB2FFFFFF));
    resources.subMenuArrowImageHighlighted =
        cache.createSvg(EmbeddedResources::sub_menu_caret_svg, juce::Colour(0xFF000000));
    // The resources are moved into the look-and-feel, and the local is not used afterwards.
    lookAndFeel.setResources(std::move(resources));
}
