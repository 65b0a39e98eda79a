/*
 * Builds a region click control that shows marked-up text in one of two sizes. A text element,
 * styled for plain text, links and emphasis, is wrapped at the parent's width and put in the
 * control's front slot. It is paired with a link handler that passes clicked link targets to the
 * caller. The control is then added to the parent and recorded in the caller's list.
 */
#include "ui/controls/RegionText.h"

#include "ui/base/TopLeft.h"
#include "ui/controls/LinkRegionClickHandler.h"
#include "ui/controls/RegionClickControl.h"
#include "ui/elements/TextElement.h"
#include "ui/style/Attributes.h"
#include "ui/style/BaseStyles.h"
#include "ui/style/StyleWrapper.h"
#include "ui/style/UiConstants.h"

namespace
{
struct TextStyles
{
    StyleWrapper text;
    StyleWrapper links;
    StyleWrapper emphasis;
};

TextStyles stylesOf(RegionText::Size size)
{
    // Large takes the large text, link and text-kind styles; the only other size, small, takes the
    // small ones.
    if (size == RegionText::Size::large)
        return {&BaseStyles::largeText, &BaseStyles::largeLinkKinds, &BaseStyles::largeTextKinds};
    return {&BaseStyles::smallText, &BaseStyles::smallLinkKinds, &BaseStyles::smallTextKinds};
}
} // namespace

RegionClickControl& RegionText::create(ServiceProvider& services, juce::String const& text,
                                       juce::Component& parent,
                                       std::vector<RegionClickControl*>& textControls,
                                       std::function<void(juce::String const&)> onLink, Size size)
{
    const auto styles = stylesOf(size);
    auto* control = new RegionClickControl(services, {});
    auto* element = new TextElement(services, styles.text);
    element->setKindStyle("link", styles.links);
    element->setKindStyle("e", styles.emphasis);
    // The wrap width is the parent's width at the moment of creation.
    element->setAttribute(Attributes::TextElement::MAX_TEXT_WIDTH, parent.getWidth());
    element->setText(text);
    control->addElement(ElementNames::FRONT, element);
    // The handler is given the text element and the link callback; the callback is moved in.
    control->setRegionHandler(std::make_unique<LinkRegionClickHandler>(element, std::move(onLink)));
    control->addTo(parent, TopLeft(unset, unset));
    // The control is appended only after it has been added to the parent.
    textControls.push_back(control);
    return *control;
}
