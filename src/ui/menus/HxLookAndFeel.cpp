/*
 * Paints and measures every popup menu row, header, separator and background, and follows each
 * menu window once it exists. Item texts carry markup that getIdealPopupMenuItemSize reads to size
 * a row, and the drawing methods strip the same markup so only the plain text is painted.
 * shouldPopupMenuScaleWithTargetComponent picks up a close listener from the target, and
 * preparePopupMenuWindow hands it to the window that follows. That call also starts a one-shot
 * timer per window, whose callback later lets the window take keyboard focus.
 */
#include "ui/menus/HxLookAndFeel.h"

#include "services/LeadingInteger.h"
#include "state/SaturatingCast.h"
#include "ui/menus/MenuMarkup.h"

#include <algorithm>

namespace
{
// Top edge that centres an image of height `imageHeight` with its insets in a row; halves truncate.
int centredTop(juce::Rectangle<int> row, const juce::BorderSize<int>& borders, int imageHeight)
{
    // Example: a row at y 10 and 20 high with insets 2 and 4 and an image 8 high gives 10 + 2 + 10
    // - 7 = 15, the image's top inside a 14-pixel box centred at 13.
    return row.getY() + borders.getTop() + row.getHeight() / 2 -
           (borders.getTop() + borders.getBottom() + imageHeight) / 2;
}

// Draws the image with the top left of its content area at (x, y).
void drawAt(juce::Graphics& g, const Svg& image, int x, int y)
{
    // The image's content area need not start at 0, so its origin is subtracted to land the
    // visible drawing exactly at (x, y).
    const auto content = image.getContentArea();
    image.draw(g, 1.0f,
               juce::AffineTransform::translation(static_cast<float>(x - content.getX()),
                                                  static_cast<float>(y - content.getY())));
}

juce::Rectangle<int> withoutLastColumn(juce::Rectangle<int> area)
{
    // Rows are painted one pixel narrower than JUCE gives them; a width of 0 stays 0.
    return area.withWidth(std::max(0, area.getWidth() - 1));
}
} // namespace

HxLookAndFeel::HxLookAndFeel(ServiceProvider& serviceProvider) : MenuLayoutMark(serviceProvider)
{
    setColour(juce::PopupMenu::backgroundColourId, juce::Colours::transparentBlack);
    // Our own ids read black until the product sets them.
    for (int id = menuOutlineColourId; id <= inactiveTickedTextColourId; ++id)
        setColour(id, juce::Colours::black);
}

HxLookAndFeel::~HxLookAndFeel() = default;

void HxLookAndFeel::drawPopupMenuBackground(juce::Graphics& g, int width, int height)
{
    g.fillAll(findColour(menuBackgroundColourId));
    g.setColour(findColour(menuOutlineColourId));
    // The half-pixel offset puts the 0.5-wide outline on pixel centres just inside the window's
    // edge.
    g.drawRect(juce::Rectangle<float>(0.5f, 0.5f, static_cast<float>(width) - 1.0f,
                                      static_cast<float>(height) - 1.0f),
               0.5f);
}

void HxLookAndFeel::drawPopupMenuItem(juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator,
                                      bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu,
                                      const juce::String& text, const juce::String&,
                                      const juce::Drawable* icon, const juce::Colour* textColour)
{
    const auto row = withoutLastColumn(area);
    if (isSeparator)
    {
        // A separator is a 1-pixel line inset by one pixel on each side, and is drawn only when
        // active and wider than 2 pixels.
        if (isActive && row.getWidth() > 2)
        {
            g.setColour(findColour(menuSeparatorColourId));
            g.fillRect(row.getX() + 1, row.getY() + 1, row.getWidth() - 2, 1);
        }
        return;
    }

    // Four text colours by active and ticked state; an explicit item colour overrides them, and
    // text-colour markup below overrides that in turn.
    auto colour = isActive
                      ? findColour(isTicked ? int{tickedTextColourId} : int{juce::PopupMenu::textColourId})
                      : findColour(isTicked ? inactiveTickedTextColourId : inactiveTextColourId);
    if (textColour != nullptr)
        colour = *textColour;

    auto shown = text;
    int unused = 0;
    // The size markup is only stripped here so it is not painted; its values matter only when
    // measuring.
    MenuMarkup::readBracketedNumber(resources.extraWidthPrefix, MenuMarkup::extraWidthCloser, shown, unused);
    MenuMarkup::readBracketedNumber(resources.minimumWidthPrefix, MenuMarkup::minimumWidthCloser, shown,
                                    unused);
    MenuMarkup::readBracketedNumber(resources.heightPrefix, MenuMarkup::heightCloser, shown, unused);
    MenuMarkup::readHexColour(resources.textColourPrefix, shown, colour);
    auto highlight = findColour(juce::PopupMenu::highlightedBackgroundColourId);
    // Highlight-colour markup replaces the look-and-feel's highlight colour for this row only.
    MenuMarkup::readHexColour(resources.highlightColourPrefix, shown, highlight);

    if (isHighlighted)
    {
        g.setColour(highlight);
        g.fillRect(resources.highlightInset.subtractedFrom(row));
        // A highlighted row always uses the highlighted text colour, even over colour markup.
        colour = findColour(juce::PopupMenu::highlightedTextColourId);
    }

    if (hasSubMenu)
    {
        const auto* arrow =
            (isHighlighted ? resources.subMenuArrowImageHighlighted : resources.subMenuArrowImage).get();
        if (arrow != nullptr)
        {
            const auto size = arrow->getContentArea();
            const auto& borders = resources.subMenuArrowBorders;
            // The arrow is right-aligned inside its borders and centred vertically in the row.
            drawAt(g, *arrow, row.getRight() - borders.getRight() - size.getWidth(),
                   centredTop(row, borders, size.getHeight()));
        }
    }

    const auto& style = resources.itemStyle;
    const auto textArea = style.insets.subtractedFrom(row);
    g.setFont(style.font);
    g.setColour(colour);
    // Text that does not fit is cut rather than ended with an ellipsis.
    g.drawText(shown, textArea, juce::Justification(style.justification), false);

    // The icon gets a text area cut to the text's width, so it can be placed right after the text.
    const bool iconReplacesTick =
        icon != nullptr && drawMenuIcon(g, isActive, isHighlighted, isTicked, *icon, row,
                                        textArea.withWidth(style.font.getStringWidth(shown)));

    if (isTicked && !iconReplacesTick)
    {
        const auto* tick = (isHighlighted ? resources.tickImageHighlighted : resources.tickImage).get();
        if (tick != nullptr)
        {
            const auto& borders = resources.tickBorders;
            // The tick sits at the row's left border, centred vertically, unless an icon stands in
            // for it.
            drawAt(g, *tick, row.getX() + borders.getLeft(),
                   centredTop(row, borders, tick->getContentArea().getHeight()));
        }
    }
}

void HxLookAndFeel::drawPopupMenuItemWithOptions(juce::Graphics& g, const juce::Rectangle<int>& area,
                                                 bool isHighlighted, const juce::PopupMenu::Item& item,
                                                 const juce::PopupMenu::Options& options)
{
    // Section headers go to the header drawing; other items go through LookAndFeel_V2, which calls
    // drawPopupMenuItem above.
    if (item.isSectionHeader)
        drawPopupMenuSectionHeader(g, area, item.text);
    else
        LookAndFeel_V2::drawPopupMenuItemWithOptions(g, area, isHighlighted, item, options);
}

void HxLookAndFeel::drawPopupMenuSectionHeader(juce::Graphics& g, const juce::Rectangle<int>& area,
                                               const juce::String& sectionName)
{
    // Layout marks are headers that paint nothing; they only take up the size measureLayoutMark
    // gives them.
    if (sectionName.startsWith(resources.layoutMarkPrefix))
        return;

    auto shown = sectionName;
    int unused = 0;
    MenuMarkup::readBracketedNumber(resources.heightPrefix, MenuMarkup::heightCloser, shown, unused);
    // The boxed-header prefix picks the boxed colour, fill and style; anything without it is a
    // plain header.
    const bool boxed = MenuMarkup::stripPrefix(resources.boxedHeaderPrefix, shown);
    auto colour = findColour(boxed ? int{boxedHeaderTextColourId} : int{juce::PopupMenu::headerTextColourId});
    MenuMarkup::readBracketedNumber(resources.minimumWidthPrefix, MenuMarkup::minimumWidthCloser, shown,
                                    unused);
    MenuMarkup::readHexColour(resources.textColourPrefix, shown, colour);

    const auto row = withoutLastColumn(area);
    if (boxed)
    {
        g.setColour(findColour(boxedHeaderBackgroundColourId));
        g.fillRect(resources.boxedHeaderFillInset.subtractedFrom(row));
    }

    const auto& style = boxed ? resources.boxedHeaderStyle : resources.plainHeaderStyle;
    g.setFont(style.font);
    g.setColour(colour);
    // Header text, unlike item text, gets an ellipsis when it is too long.
    g.drawText(shown, style.insets.subtractedFrom(row), juce::Justification(style.justification), true);
}

juce::Font HxLookAndFeel::getPopupMenuFont()
{
    return resources.itemStyle.font;
}

void HxLookAndFeel::getIdealPopupMenuItemSize(const juce::String& text, bool isSeparator,
                                              int standardMenuItemHeight, int& idealWidth, int& idealHeight)
{
    if (isSeparator)
    {
        // JUCE's V2 measurement supplies the separator's width; only the height is replaced.
        LookAndFeel_V2::getIdealPopupMenuItemSize(text, true, standardMenuItemHeight, idealWidth,
                                                  idealHeight);
        idealHeight = resources.separatorHeight;
        return;
    }
    if (text.startsWith(resources.layoutMarkPrefix))
    {
        measureLayoutMark(text, idealWidth, idealHeight);
        return;
    }

    auto shown = text;
    const bool boxed = MenuMarkup::stripPrefix(resources.boxedHeaderPrefix, shown);
    // A standard height of -1 marks a header request here, so the boxed or plain header style is
    // used instead of the item style.
    const auto& style = standardMenuItemHeight != -1 ? resources.itemStyle
                        : boxed                      ? resources.boxedHeaderStyle
                                                     : resources.plainHeaderStyle;
    // Item texts come from outside (device names among them): sums are taken in 64 bits.
    juce::int64 height = juce::int64{juce::roundToInt(style.font.getHeight())} + style.insets.getTop() +
                         style.insets.getBottom() + 1;
    // A minimum of -1 leaves the measured width in charge.
    int extraWidth = 0;
    int minimumWidth = -1;
    int explicitHeight = 0;
    MenuMarkup::readBracketedNumber(resources.extraWidthPrefix, MenuMarkup::extraWidthCloser, shown,
                                    extraWidth);
    MenuMarkup::readBracketedNumber(resources.minimumWidthPrefix, MenuMarkup::minimumWidthCloser, shown,
                                    minimumWidth);
    // An explicit height replaces the font-based one, e.g. a 14.4-high font with insets 3 and 3
    // gives 14 + 6 + 1 = 21 unless the markup says otherwise.
    if (MenuMarkup::readBracketedNumber(resources.heightPrefix, MenuMarkup::heightCloser, shown,
                                        explicitHeight))
        height = explicitHeight;
    juce::Colour unused;
    // Colour markup is stripped so its characters are not counted in the text width.
    MenuMarkup::readHexColour(resources.textColourPrefix, shown, unused);
    MenuMarkup::readHexColour(resources.highlightColourPrefix, shown, unused);

    // Example: text 80 wide, extra width 10 and insets 4 and 4 give 98; a minimum width of 120
    // raises it to 120.
    const juce::int64 width = juce::int64{style.font.getStringWidth(shown)} + extraWidth +
                              style.insets.getLeft() + style.insets.getRight();
    idealWidth = saturatingCast<int>(std::max(width, juce::int64{minimumWidth}));
    idealHeight = saturatingCast<int>(height);
}

void HxLookAndFeel::measureLayoutMark(const juce::String& text, int& idealWidth, int& idealHeight) const
{
    const auto& prefix = resources.layoutMarkPrefix;
    // Marks starting with "t" or "b" take the top or bottom mark height (the top one plus a
    // pixel); other marks take the number after the prefix as their height, and any text under 3
    // characters long is 3 high.
    idealWidth = 50;
    if (text.startsWith(prefix + "t"))
        idealHeight = saturatingCast<int>(juce::int64{resources.topMarkHeight} + 1);
    else if (text.startsWith(prefix + "b"))
        idealHeight = resources.bottomMarkHeight;
    else if (text.length() < 3)
        idealHeight = 3;
    else
        idealHeight = saturatingCast<int>(parseLeadingInteger(text.substring(prefix.length())));
}

bool HxLookAndFeel::drawMenuIcon(juce::Graphics& g, bool isActive, bool isHighlighted, bool isTicked,
                                 const juce::Drawable& icon, juce::Rectangle<int> area,
                                 juce::Rectangle<int> textArea)
{
    // Only a composite drawable with children counts as a layered icon; anything else draws
    // nothing and leaves the tick in place.
    const auto* layers = dynamic_cast<const juce::DrawableComposite*>(&icon);
    if (layers == nullptr || layers->getNumChildComponents() == 0)
        return false;

    // Highlighted adds 1, ticked 2, active 4, and the sum picks a layer modulo the layer count:
    // with 3 layers, an active highlighted row gives 5 % 3 = layer 2.
    const int state = (isHighlighted ? 1 : 0) + (isTicked ? 2 : 0) + (isActive ? 4 : 0);
    const auto* layer = dynamic_cast<const juce::Drawable*>(
        layers->getChildComponent(state % layers->getNumChildComponents()));
    const auto size = layers->getBoundingBox().getBoundingBox().toNearestInt();

    auto codes = icon.getName();
    // The name's codes are read in order: "%" first, then "!", then a number of
    // juce::Justification flags.
    const bool replacesTick = MenuMarkup::stripPrefix("%", codes);
    const bool useFullArea = MenuMarkup::stripPrefix("!", codes);
    const int flags = saturatingCast<int>(parseLeadingInteger(codes));
    // Without "!" the icon is placed in the space between the end of the text and the row's right
    // edge.
    const auto box = useFullArea ? area
                                 : juce::Rectangle<int>(textArea.getRight(), textArea.getY(),
                                                        std::max(0, area.getRight() - textArea.getRight()),
                                                        textArea.getHeight());

    int x = box.getX();
    // Horizontal centring wins over right alignment; with a box 40 wide and an icon 16 wide,
    // centring adds 12.
    if ((flags & juce::Justification::horizontallyCentred) != 0)
        x += (box.getWidth() - size.getWidth()) / 2;
    else if ((flags & juce::Justification::right) != 0)
        x += box.getWidth() - size.getWidth();
    int y = box.getY();
    if ((flags & juce::Justification::verticallyCentred) != 0)
        y += (box.getHeight() - size.getHeight()) / 2;
    else if ((flags & juce::Justification::bottom) != 0)
        y += box.getHeight() - size.getHeight();

    if (layer != nullptr)
        layer->draw(g, 1.0f,
                    juce::AffineTransform::translation(static_cast<float>(x), static_cast<float>(y)));
    // The "%" code decides the result whether or not a layer was found to draw.
    return replacesTick;
}

void HxLookAndFeel::preparePopupMenuWindow(juce::Component& window)
{
    // Only a top-level window was preceded by the scale query that found a listener.
    if (auto listener = std::exchange(pendingCloseListener, nullptr))
        listener->watch(window);

    // Every window, top-level or not, is added to the menu window handler.
    menuWindows.add(&window);

    // X11 shows a translucent window only under a compositing window manager; elsewhere the area behind
    // it would be left unpainted.
    window.setOpaque(findColour(menuBackgroundColourId).isOpaque() ||
                     !juce::Desktop::canUseSemiTransparentWindows());

    // Each window gets its own timer id, so several windows can wait for focus at the same time.
    const auto timerId = nextFocusTimerId++;
    windowsAwaitingFocus[timerId] = &window;
    startTimer(timerId, windowFocusDelayMs);
}

void HxLookAndFeel::timerCallback(int timerId)
{
    // Each timer fires once; the entry is erased even if the window has closed, which leaves its
    // pointer null.
    stopTimer(timerId);
    const auto found = windowsAwaitingFocus.find(timerId);
    if (found == windowsAwaitingFocus.end())
        return;
    if (auto* window = found->second.getComponent())
        window->setWantsKeyboardFocus(true);
    windowsAwaitingFocus.erase(found);
}

bool HxLookAndFeel::shouldPopupMenuScaleWithTargetComponent(const juce::PopupMenu::Options& options)
{
    if (auto* target = options.getTargetComponent())
    {
        // The target component carries the close listener as a property under the resource's id;
        // the listener is kept until preparePopupMenuWindow takes it.
        const auto& property = target->getProperties()[resources.menuCloseListenerId];
        if (auto* listener = dynamic_cast<MenuCloseListener*>(property.getObject()))
            pendingCloseListener = listener;
    }
    // Menus always scale with their target.
    return true;
}

int HxLookAndFeel::getPopupMenuBorderSize()
{
    // No border around the rows; the 0.5-pixel outline is drawn inside the background instead.
    return 0;
}

void HxLookAndFeel::drawPopupMenuColumnSeparatorWithOptions(juce::Graphics& g,
                                                            const juce::Rectangle<int>& bounds,
                                                            const juce::PopupMenu::Options&)
{
    if (bounds.getHeight() < 3)
        return;
    g.setColour(findColour(menuOutlineColourId));
    // The line is drawn one pixel left of the separator's bounds, one pixel in from the top and
    // bottom; bounds under 3 pixels high draw nothing.
    g.fillRect(bounds.getX() - 1, 1, 1, bounds.getHeight() - 2);
}

int HxLookAndFeel::getPopupMenuColumnSeparatorWidthWithOptions(const juce::PopupMenu::Options&)
{
    return -1;
}
