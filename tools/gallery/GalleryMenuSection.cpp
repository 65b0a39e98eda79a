/*
 * Builds the gallery's menu row: two select controls side by side, one on the loop length and one
 * on the MIDI input channel. A MENU click control at the right edge opens the UI domain's
 * MainMenuBuilder. The constructor also adds three sample sections with empty actions to that
 * builder, so the menu has rows to show when the button is clicked.
 */
#include "GalleryMenuSection.h"

#include "GalleryStyles.h"
#include "document/PluginState.h"
#include "resources/EmbeddedResources.h"
#include "shell/ServiceProvider.h"
#include "ui/base/Bounds.h"
#include "ui/controls/ClickControl.h"
#include "ui/controls/SelectControl.h"
#include "ui/elements/BackgroundElement.h"
#include "ui/elements/LabelElement.h"
#include "ui/menus/CallbackPopupMenu.h"
#include "ui/menus/MainMenuBuilder.h"
#include "ui/style/StyleWrapper.h"
#include "ui/style/UiConstants.h"

namespace
{
constexpr int selectWidth = 170;
constexpr int rowHeight = 24;

juce::PopupMenu loopLengthItems()
{
    juce::PopupMenu items;
    const char* const lengths[] = {"1/8", "1/4", "1/2", "1 bar"};
    // Ids start at 1, giving 1 to 4 for "1/8" to "1 bar"; JUCE reserves id 0 as the result of a
    // dismissed menu.
    for (int i = 0; i < 4; ++i)
        items.addItem(i + 1, lengths[i]);
    return items;
}

// As the MIDI setup dialog will build its lists: a standalone builder numbering its own items.
juce::PopupMenu channelItems(ServiceProvider& services)
{
    MenuBuilder builder(services);
    builder.addSectionHeader("[]CHANNEL");
    // nextItemId++ hands out the builder's own numbers in order, so "All channels" takes the first
    // and channels 1 to 16 take the next sixteen.
    builder.addItem("All channels", builder.nextItemId++, {}, true, false);
    builder.addSeparator();
    for (int channel = 1; channel <= 16; ++channel)
        builder.addItem("Channel " + juce::String(channel), builder.nextItemId++, {}, channel != 10, false);
    return builder.takeMenu();
}

MenuItemSetup updateIcon()
{
    MenuItemSetup setup;
    // emplace creates the optional icon set before fill puts the embedded SVG into it.
    setup.icons.emplace();
    setup.icons->fill(SvgSource::of(EmbeddedResources::load_file_1a_svg));
    setup.style = StyleWrapper(&GalleryStyles::menuIcon);
    return setup;
}
} // namespace

GalleryMenuSection::GalleryMenuSection(ServiceProvider& serviceProvider, PluginState& document)
    : HxComponent(serviceProvider)
{
    setSize(width, height);
    addSelects(document);
    addMenuButton();
    registerMainMenuSections();
}

void GalleryMenuSection::addSelects(PluginState& document)
{
    auto* loop = new HxComponent(getServices());
    loop->addTo(*this, Bounds(0, 8, selectWidth, rowHeight));
    createSelectControl(document.loopLength, *loop, "Loop", "The loop's length", loopLengthItems(), {});

    auto* channel = new HxComponent(getServices());
    // Placed at x 180: one select width of 170 plus a gap of 10.
    channel->addTo(*this, Bounds(selectWidth + 10, 8, selectWidth, rowHeight));
    createSelectControl(document.midi.inChannel, *channel, "MIDI", "The MIDI channel that restarts the wave",
                        channelItems(getServices()), {});
}

void GalleryMenuSection::addMenuButton()
{
    auto& services = getServices();
    menuButton = new ClickControl(services, {});
    menuButton->addElement(ElementNames::BACK, new BackgroundElement(services, &GalleryStyles::selectBack));
    menuButton->addElement(ElementNames::LABEL,
                           new LabelElement(services, "MENU", &GalleryStyles::svgCaption));
    menuButton->setOnClick(
        [&services, button = menuButton]
        { services.getService<MainMenuBuilder>(ServiceDomain::ui).show(services, *button); });
    menuButton->setTip("Presets, scaling and help");
    // Right-aligned: x is the section's width minus the button's own 70.
    menuButton->addTo(*this, Bounds(width - 70, 8, 70, rowHeight));
}

void GalleryMenuSection::registerMainMenuSections() const
{
    auto& mainMenu = getServices().getService<MainMenuBuilder>(ServiceDomain::ui);
    // Every action in these sections is an empty lambda, so choosing a row changes nothing.
    mainMenu.add(2,
                 [](CallbackPopupMenu& menu)
                 {
                     menu.addItem([] {}, "Load FXP");
                     menu.addItem([] {}, "Save FXP");
                 });
    mainMenu.add(6,
                 [](CallbackPopupMenu& menu)
                 {
                     menu.addItem([] {}, "100 %", true, true);
                     menu.addItem([] {}, "150 %");
                     menu.addItem([] {}, "200 %", false);
                 });
    mainMenu.add(8,
                 [](CallbackPopupMenu& menu)
                 {
                     menu.addItem([] {}, "Manual");
                     menu.addItem([] {}, "Update Available", true, false, updateIcon());
                 });
}
