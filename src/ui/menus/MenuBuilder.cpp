/*
 * Builds popup menus row by row for the look-and-feel: plain items go straight into the menu, and
 * items with icons get a composite drawing of eight layers plus a width prefix on their text. The
 * builder writes either into a menu it owns or into one the caller passes in. The `hasItems` and
 * `lastWasMark` flags, shared by the row methods, decide where invisible layout marks go: a top
 * mark before the first row, and a bottom mark when `takeMenu` hands the menu out. Icon colours
 * and placement come from the builder's current style variant, with the item's own style laid over
 * it.
 */
#include "ui/menus/MenuBuilder.h"

#include "shell/ServiceProvider.h"
#include "ui/elements/UiCache.h"
#include "ui/menus/HxLookAndFeel.h"
#include "ui/style/Attributes.h"

namespace
{
namespace MenuAttributes = Attributes::MenuBuilder;

// The palette attribute that colours each icon layer, and the layer to look at when it is unset.
struct LayerPalette
{
    // Held by reference; each entry names a static attribute object that lives for the whole
    // program.
    PaletteAttribute const& attribute;
    int fallback;
};

// Indexed by layer number. Following `fallback` from any entry ends at layer 0, which falls back
// to itself, so `paletteOf` always stops.
std::array<LayerPalette, MenuItemSetup::layerCount> const layerPalettes{{
    {MenuAttributes::ICON_NORMAL, 0},
    {MenuAttributes::ICON_HOVER, 0},
    {MenuAttributes::ICON_TICKED, 0},
    {MenuAttributes::ICON_HOVER_TICKED, 1},
    {MenuAttributes::ICON_INACTIVE, 0},
    {MenuAttributes::ICON_INACTIVE_TICKED, 1},
    {MenuAttributes::ICON_INACTIVE, 2},
    {MenuAttributes::ICON_INACTIVE_TICKED, 1},
}};

// The palette of a layer, following the fallbacks; null when no layer on the way is coloured.
Palette const* paletteOf(AttributeList const& style, int layer)
{
    // Example: for layer 3 with no palette set anywhere, the loop looks at 3, then 1, then 0, and
    // returns null because layer 0's fallback is 0.
    for (;;)
    {
        const auto& entry = layerPalettes[static_cast<size_t>(layer)];
        if (const auto* value = style.find(entry.attribute.getId()))
            if (const auto* palette = value->get<AttributeType::PALETTE>())
                return palette;
        if (entry.fallback == layer)
            return nullptr;
        layer = entry.fallback;
    }
}

// Icons name their placement for the look-and-feel: "%" replaces the tick, "!" uses the whole row, then
// the justification flags (centred right unless the style says otherwise).
juce::String placementCodes(AttributeList const& style)
{
    // Example: with both switches on and no justification attribute, the name is "%!" followed by
    // the decimal value of right | verticallyCentred.
    juce::String codes;
    if (style.get(MenuAttributes::REPLACES_TICK))
        codes << "%";
    if (style.get(MenuAttributes::USE_FULL_AREA))
        codes << "!";
    const auto* justification = style.find(MenuAttributes::JUSTIFICATION.getId());
    const auto* flags =
        justification != nullptr ? justification->get<AttributeType::JUSTIFICATION>() : nullptr;
    codes << (flags != nullptr ? flags->getFlags()
                               : juce::Justification::right | juce::Justification::verticallyCentred);
    return codes;
}
} // namespace

// `menu` is bound to `*ownMenu`, so `ownMenu` must stay declared before `menu` to be built first.
MenuBuilder::MenuBuilder(ServiceProvider& serviceProvider, StyleWrapper const& style)
    : ServiceProviderCarrier(&serviceProvider),
      lookAndFeel(serviceProvider.getService<HxLookAndFeel>(ServiceDomain::ui)),
      ownMenu(std::make_unique<juce::PopupMenu>()), menu(*ownMenu)
{
    setVariants(style.resolve(serviceProvider));
}

// `ownMenu` stays null here, so the caller's menu must outlive the builder.
MenuBuilder::MenuBuilder(ServiceProvider& serviceProvider, juce::PopupMenu& target)
    : ServiceProviderCarrier(&serviceProvider),
      lookAndFeel(serviceProvider.getService<HxLookAndFeel>(ServiceDomain::ui)), menu(target)
{
}

ConfigurableKind const& MenuBuilder::kind() const
{
    // Built once on first call and shared by every builder.
    static ConfigurableKind const effective = ConfigurableKind::inheritBase(Attributes::MenuBuilder::kind);
    return effective;
}

MenuBuilder::~MenuBuilder() = default;

void MenuBuilder::addItem(const juce::String& text, int itemId, const MenuItemSetup& setup, bool isEnabled,
                          bool isTicked)
{
    // Runs before either branch, so a top mark goes in ahead of the first row whether or not it
    // has icons.
    beginRow();
    if (!setup.icons)
    {
        menu.addItem(itemId, text, isEnabled, isTicked);
        return;
    }
    auto icon = createIcon(setup);
    // The width is cut to a whole number. Example: an icon 24.7 wide with text "Open" and the
    // default prefix becomes "#{24}Open", and the look-and-feel reads the number back up to the
    // "}" closer.
    const auto width = static_cast<int>(icon->getBoundingBox().getBoundingBox().getWidth());
    const auto prefixed = lookAndFeel.getResources().extraWidthPrefix + juce::String(width) + "}" + text;
    menu.addItem(itemId, prefixed, isEnabled, isTicked, std::move(icon));
}

AttributeList MenuBuilder::iconStyle(const MenuItemSetup& setup) const
{
    // Returns a copy, so merging below never changes the builder's own variants.
    const auto& own = getVariants()[static_cast<size_t>(getVariantIndex())];
    if (!setup.style)
        return own;
    const auto& overlay = setup.style->resolve(*getServiceProvider());
    if (overlay.empty())
        return own;
    // The overlay variant is picked modulo its size. Example: variant index 3 with two overlay
    // variants uses overlay[1].
    return mergeAttributeLists(own, overlay[static_cast<size_t>(getVariantIndex()) % overlay.size()]);
}

std::unique_ptr<juce::DrawableComposite> MenuBuilder::createIcon(const MenuItemSetup& setup) const
{
    const auto style = iconStyle(setup);
    const auto& borders = style.get(MenuAttributes::BORDERS);
    // Any border that is not zero puts each layer in a padded wrapper.
    const bool wrapped =
        borders.getTop() + borders.getLeft() + borders.getBottom() + borders.getRight() != 0.0f;
    auto& cache = getServiceProvider()->getService<UiCache>(ServiceDomain::ui);

    auto icon = std::make_unique<juce::DrawableComposite>();
    juce::Rectangle<float> layersArea;
    // Each layer adds exactly one child, so the child index of a drawing equals its layer number.
    for (int layer = 0; layer < MenuItemSetup::layerCount; ++layer)
    {
        const auto& source = (*setup.icons)[static_cast<size_t>(layer)];
        auto svg = source.resource != nullptr
                       ? cache.createSvg(*source.resource)
                       : std::make_unique<Svg>(juce::DrawableComposite(), juce::Rectangle<int>());
        // Set before the palette, so colour indices are resolved in the source's colour space.
        svg->setColourSpace(*source.colourSpace);
        if (const auto* palette = paletteOf(style, layer))
            for (const auto& entry : *palette)
                svg->setColour(entry.index, entry.colour);

        auto area = svg->getContentArea().toFloat();
        if (wrapped)
        {
            // Example: a 16 x 16 drawing with borders of 2 all round gets a 20 x 20 wrapper, with
            // the drawing moved to (2, 2).
            area = {0.0f, 0.0f, area.getWidth() + borders.getLeftAndRight(),
                    area.getHeight() + borders.getTopAndBottom()};
            auto wrapper = std::make_unique<juce::DrawableComposite>();
            wrapper->setContentArea(area);
            svg->setTransform(juce::AffineTransform::translation(borders.getLeft(), borders.getTop()));
            wrapper->addAndMakeVisible(svg.release());
            icon->addAndMakeVisible(wrapper.release());
        }
        else
            icon->addAndMakeVisible(svg.release());

        // Empty layers do not add to the icon's size. The box starts empty and takes the first
        // real area as it is, so the origin (0, 0) is not pulled in.
        if (area.getWidth() > 0.0f && area.getHeight() > 0.0f)
            layersArea = layersArea.isEmpty() ? area : layersArea.getUnion(area);
    }
    icon->setBoundingBox(layersArea);
    icon->setName(placementCodes(style));
    return icon;
}

void MenuBuilder::addSectionHeader(const juce::String& title)
{
    // Marks the menu as started without calling `beginRow`, so a header placed first gets no top
    // mark above it.
    hasItems = true;
    lastWasMark = false;
    menu.addSectionHeader(title);
}

void MenuBuilder::addSeparator()
{
    beginRow();
    menu.addSeparator();
}

void MenuBuilder::addTopMark()
{
    addMark("t", true);
}

void MenuBuilder::addBottomMark()
{
    addMark("b", true);
}

void MenuBuilder::addSpacer(int height)
{
    addMark(juce::String(height), false);
}

juce::PopupMenu MenuBuilder::takeMenu()
{
    // An empty builder yields an empty menu with no marks. An explicit bottom mark at the end is
    // not doubled.
    if (hasItems && !lastWasMark)
        addBottomMark();
    hasItems = false;
    lastWasMark = false;
    // Moves the rows out and leaves an empty menu in place, whether that menu is owned or the
    // caller's.
    return std::exchange(menu, juce::PopupMenu());
}

void MenuBuilder::beginRow()
{
    // A mark added before the first row, such as a spacer, stands in for the top mark.
    if (!hasItems && !lastWasMark)
        addTopMark();
    hasItems = true;
    lastWasMark = false;
}

void MenuBuilder::addMark(const juce::String& code, bool ticked)
{
    lastWasMark = true;
    // Marks are inert section headers. Example: `addSpacer(5)` adds an unticked "##5" with the
    // default prefix, and the tick tells top and bottom marks apart from spacers.
    juce::PopupMenu::Item mark(lookAndFeel.getResources().layoutMarkPrefix + code);
    mark.itemID = 0;
    mark.isTicked = ticked;
    mark.isSectionHeader = true;
    menu.addItem(std::move(mark));
}
