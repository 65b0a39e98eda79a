/*
 * Builds one hidden Svg per control state through the UI cache, each in the colour space its
 * source gives, and tracks the largest content size for the default size. A style change recolours
 * every state's drawing from that state's palette, picks the visible one and repositions all of
 * them. A control state change only swaps visibility. The drawings are child components held by
 * raw pointer.
 */
#include "ui/elements/SvgElement.h"

#include "shell/ServiceProvider.h"
#include "ui/elements/UiCache.h"
#include "ui/style/Attributes.h"
#include "ui/style/StyleWrapper.h"

namespace Svgs = Attributes::SvgElement;

SvgElement::Sources SvgElement::everyState(EmbeddedResource const& asset)
{
    Sources sources;
    // Every entry gets the same asset, in the space its file name gives.
    sources.fill(SvgSource::of(asset));
    return sources;
}

SvgElement::SvgElement(ServiceProvider& serviceProvider, Sources const& sources, StyleWrapper const& style)
    : ControlElement(serviceProvider)
{
    // Each state gets its own Svg even when sources repeat, so their palettes can differ.
    for (size_t state = 0; state < stateCount; ++state)
        svgs[state] = addSvg(sources[state]);
    // Runs before the style is set, so a drawing is already visible when the style is applied.
    showSvgFor(getControlState());
    setStyle(style);
}

SvgElement::~SvgElement() = default;

Svg* SvgElement::addSvg(SvgSource const& source)
{
    auto svg = getServices().getService<UiCache>(ServiceDomain::ui).createSvg(*source.resource);
    svg->setColourSpace(*source.colourSpace);
    svg->setVisible(false);
    auto const area = svg->getContentArea();
    // Each dimension is the largest over all states, and the two may come from different drawings.
    maxSvgSize = {std::max(maxSvgSize.x, area.getWidth()), std::max(maxSvgSize.y, area.getHeight())};
    addChildComponent(svg.get());
    // The element keeps using this pointer through svgs from here on.
    return svg.release();
}

ConfigurableKind const& SvgElement::kind() const
{
    static ConfigurableKind const effective = ConfigurableKind::inheritBase(Svgs::kind);
    return effective;
}

void SvgElement::applyStyle()
{
    // Colours come first, then the visible drawing, then positions, since a style may change
    // palettes, borders and justification.
    updateColours();
    showSvgFor(getControlState());
    updateSvgPositions();
    repaint();
}

void SvgElement::controlStateChanged()
{
    showSvgFor(getControlState());
    ControlElement::controlStateChanged();
}

void SvgElement::showSvgFor(ControlState state)
{
    auto* svg = svgs[static_cast<size_t>(state)];
    if (svg == shown)
        return;
    // The new drawing is shown before the old one is hidden; picking the drawing already shown
    // changes nothing.
    svg->setVisible(true);
    if (shown != nullptr)
        shown->setVisible(false);
    shown = svg;
    shownIndex = static_cast<int>(state);
}

// Slots that a new style no longer lists keep the colour they had.
void SvgElement::updateColours()
{
    for (size_t state = 0; state < stateCount; ++state)
        for (auto const& entry : getStatePalette(static_cast<ControlState>(state), Svgs::palettes))
            svgs[state]->setColour(entry.index, entry.colour);
}

juce::BorderSize<float> SvgElement::getBorders() const
{
    return getAttribute(Svgs::BORDERS);
}

void SvgElement::updateSvgPositions()
{
    auto const borders = getBorders();
    auto const& justification = getAttribute(Svgs::JUSTIFICATION);
    // Example: a width of 100 with 10-pixel borders on each side gives x 10 and width 80, so a
    // 40-wide drawing centred lands at x 30.
    juce::Rectangle<int> const area{
        juce::roundToInt(borders.getLeft()), juce::roundToInt(borders.getTop()),
        juce::roundToInt(float(getWidth()) - (borders.getLeft() + borders.getRight())),
        juce::roundToInt(float(getHeight()) - (borders.getTop() + borders.getBottom()))};

    for (auto* svg : svgs)
    {
        auto const size = svg->getContentArea();
        auto x = area.getX();
        auto y = area.getY();
        if (justification.testFlags(juce::Justification::horizontallyCentred))
            x += (area.getWidth() - size.getWidth()) / 2;
        else if (justification.testFlags(juce::Justification::right))
            x += area.getWidth() - size.getWidth();
        // A drawing larger than the area gets a negative offset: centred, it spills over both
        // edges, and bottom-justified, it spills over the top.
        if (justification.testFlags(juce::Justification::verticallyCentred))
            y += (area.getHeight() - size.getHeight()) / 2;
        else if (justification.testFlags(juce::Justification::bottom))
            y += area.getHeight() - size.getHeight();

        // The drawing's own origin lands on (x, y); the component keeps its size.
        auto const origin = svg->getOriginInComponent();
        svg->setBounds(x - origin.x, y - origin.y, svg->getWidth(), svg->getHeight());
    }
}

std::optional<juce::Point<int>> SvgElement::getDefaultSize() const
{
    auto const borders = getBorders();
    // Fractions are truncated after the borders are added.
    return juce::Point<int>{static_cast<int>(float(maxSvgSize.x) + borders.getLeft() + borders.getRight()),
                            static_cast<int>(float(maxSvgSize.y) + borders.getTop() + borders.getBottom())};
}
