/*
 * Builds and resizes a panel centred on the layer with an upper-case title at its top and a
 * content component below, both sized from the dialog's width and height after clamping them to
 * the layer less its margin. createUi must run before the other members: it stores the services
 * and layer limit that grow, limitGrowth and the text factories use. grow keeps the panel centred
 * by moving it half of each change. Text controls made here open their links through the optional
 * address opener.
 */
#include "editor/TitleDialog.h"

#include "ui/base/Bounds.h"
#include "ui/base/HxComponent.h"
#include "ui/controls/RegionClickControl.h"
#include "ui/controls/RegionText.h"
#include "ui/elements/Box.h"
#include "ui/elements/LabelElement.h"
#include "ui/elements/TextElement.h"
#include "ui/style/Attributes.h"
#include "ui/style/BaseStyles.h"
#include "ui/style/StyleWrapper.h"
#include "ui/style/UiConstants.h"

namespace
{
// Margin between the panel edge and both the title and the content area.
constexpr int inset = 25;
constexpr int titleHeight = 16;
// Height taken off the top of the content area for the title row; larger than titleHeight to leave
// a gap below the title.
constexpr int titleSpace = 33;
constexpr float panelCornerRadius = 3.0f;

// Null when the control's front element is not a TextElement.
TextElement* textElementOf(RegionClickControl& text)
{
    return dynamic_cast<TextElement*>(text.getElement(ElementNames::FRONT));
}
} // namespace

TitleDialog::TitleDialog(int dialogWidth, int dialogHeight, juce::String dialogTitle)
    : width(dialogWidth), height(dialogHeight), title(std::move(dialogTitle))
{
}

void TitleDialog::createUi(ServiceProvider& serviceProvider, juce::Component& layer)
{
    OverlayDialog::createUi(serviceProvider, layer);
    services = &serviceProvider;
    // The tallest the dialog may become; later growth is measured against it by limitGrowth.
    maxHeight = std::max(0, layer.getHeight() - 2 * layerMargin);
    // A requested size larger than the layer shrinks to fit. For a 600-wide layer the width is at
    // most 600 - 20 = 580, and a negative request becomes 0.
    width = std::clamp(width, 0, std::max(0, layer.getWidth() - 2 * layerMargin));
    height = std::clamp(height, 0, maxHeight);

    panel = new Box(serviceProvider, &BaseStyles::dialogBox);
    panel->setAttribute(Attributes::Box::CORNERS, Corners{panelCornerRadius});
    // Centred by offsetting half the size from the layer's centre.
    panel->addTo(*getBackdrop(),
                 Bounds(layer.getWidth() / 2 - width / 2, layer.getHeight() / 2 - height / 2, width, height));

    content = new HxComponent(serviceProvider);
    // For a 400 x 300 dialog this is 350 x 250 at (25, 25); removing the title space leaves 350 x
    // 217 starting at y 58.
    auto area =
        juce::Rectangle<int>(inset, inset, std::max(0, width - 2 * inset), std::max(0, height - 2 * inset));
    // Capped at the area's height so a very short dialog gets an empty content area rather than a
    // negative height.
    area.removeFromTop(std::min(titleSpace, area.getHeight()));
    content->addTo(*panel, Bounds(area));

    titleLabel = new LabelElement(serviceProvider, LabelText(title.toUpperCase()), &BaseStyles::dialogTitle);
    titleLabel->addTo(*panel, Bounds(inset, inset, width - 2 * inset, titleHeight));
}

void TitleDialog::grow(int dx, int dy)
{
    // Sizes are floored at 0 so a shrinking dx or dy never leaves a negative width or height.
    OverlayDialog::grow(dx, dy);
    width = std::max(0, width + dx);
    height = std::max(0, height + dy);
    if (content != nullptr)
        content->setSize(std::max(0, content->getWidth() + dx), std::max(0, content->getHeight() + dy));
    if (panel != nullptr)
        panel->setBounds(panel->getX() - dx / 2, panel->getY() - dy / 2, std::max(0, panel->getWidth() + dx),
                         std::max(0, panel->getHeight() + dy));
}

// Example: with maxHeight 580 and height 500, a request of 100 becomes 80; a request under the
// remaining room passes unchanged.
int TitleDialog::limitGrowth(int dy) const
{
    return std::min(dy, maxHeight - height);
}

int TitleDialog::extraTextHeight(RegionClickControl& text)
{
    auto* element = textElementOf(text);
    auto const firstLine = element != nullptr ? static_cast<int>(element->getFirstLineHeight()) : 0;
    // With no text element, or a first line of height 0, the result is 0 rather than the whole
    // control height.
    return firstLine > 0 ? text.getHeight() - firstLine : 0;
}

void TitleDialog::setTextWidth(RegionClickControl& text, int textWidth)
{
    if (auto* element = textElementOf(text))
        element->setAttribute(Attributes::TextElement::MAX_TEXT_WIDTH, textWidth);
    // The control is resized only when it reports a default size; otherwise it keeps its current
    // size.
    if (auto const size = text.getDefaultSize())
        text.setSize(size->x, size->y);
}

RegionClickControl& TitleDialog::createRegionText(juce::String const& text, HxComponent* parent)
{
    // Links clicked in the text go through openAddress, so they do nothing while no address opener
    // is set.
    return RegionText::create(
        *services, text, parent != nullptr ? *parent : *content, messageTexts,
        [this](juce::String const& address) { openAddress(address); }, RegionText::Size::large);
}

RegionClickControl& TitleDialog::createRegionText2(juce::String const& text, HxComponent* parent)
{
    return RegionText::create(
        *services, text, parent != nullptr ? *parent : *content, hintTexts,
        [this](juce::String const& address) { openAddress(address); }, RegionText::Size::small);
}

void TitleDialog::openAddress(juce::String const& address) const
{
    if (addressOpener)
        addressOpener(address);
}
