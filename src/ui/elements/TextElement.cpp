/*
 * Shows marked-up text whose regions can carry their own colour and font by kind, with a hover
 * variant when the parent is a region click control. The work runs as a chain of stages: parse the
 * markup, find each region's kind style, build the attributed text, lay it out and place the
 * region rectangles. nextStep marks the first stage that is no longer valid, and each change
 * lowers it to the stage it affects. The getters run the chain lazily, from const methods through
 * mutable members, up to the stage they need.
 */
#include "ui/elements/TextElement.h"

#include "ui/base/HeldAttribute.h"
#include "ui/controls/RegionClickControlBase.h"
#include "ui/elements/TextWrap.h"
#include "ui/style/Attributes.h"
#include "ui/style/StyleWrapper.h"

#include <algorithm>
#include <cmath>

namespace Text = Attributes::TextElement;
namespace TextKind = Attributes::TextElementKind;

namespace
{
// Without "MAX_TEXT_WIDTH" a text breaks only where it breaks lines itself. With it, a word wider than the
// width (a path, a web address) breaks too, so that no part of it lies outside.
constexpr float unlimitedWidth = 2147483648.0f;

// Builds the style a region uses when no kind style applies.
AttributeList kindStyleOf(juce::Colour colour, std::optional<juce::Font> font)
{
    AttributeList style;
    style.set(TextKind::KIND_COLOUR, colour);
    style.set(TextKind::KIND_FONT, std::move(font));
    return style;
}
} // namespace

TextElement::TextElement(ServiceProvider& services, StyleWrapper const& style)
    : ControlElement(services), defaultKindStyle(kindStyleOf(juce::Colours::white, juce::Font()))
{
    setStyle(style);
}

void TextElement::setText(juce::String const& markup)
{
    text = markup;
    // New markup invalidates every stage.
    nextStep = nothingValid;
    repaint();
}

void TextElement::setKindStyle(juce::String const& kindName, StyleWrapper const& style)
{
    // The kind style is resolved now, and regions pick it up on the next run of the stages.
    kindStyles[kindName] = style.resolve(getServices());
    restartFrom(attributed);
}

void TextElement::restartFrom(int step)
{
    // Takes the minimum, so a later, smaller invalidation never undoes an earlier, larger one.
    nextStep = std::min(nextStep, step);
}

juce::Rectangle<float> TextElement::textArea() const
{
    return getAttribute(Text::BORDERS).subtractedFrom(getLocalBounds().toFloat());
}

juce::Rectangle<float> TextElement::getTextArea()
{
    const auto area = textArea();
    // Brings the layout and the region rectangles up to date for the current width before the area
    // is used.
    runStepsUpTo(regionsPlaced, area.getWidth());
    return area;
}

float TextElement::getFirstLineHeight()
{
    getTextArea();
    // With no lines, the height is 0.
    return layout.getNumLines() > 0 ? layout.getLine(0).getLineBoundsY().getLength() : 0.0f;
}

// One entry per stage, indexed by step number; the first and last entries do nothing.
std::array<TextElement::LayoutStep, TextElement::complete + 1> const TextElement::steps{
    [](TextElement const&, float) {},
    [](TextElement const& element, float) { element.regions = RegionParser::parse(element.text); },
    [](TextElement const& element, float) { element.findKindStyles(); },
    [](TextElement const& element, float) { element.buildAttributedText(); },
    [](TextElement const& element, float width)
    {
        element.layout.createLayout(element.attributedText, width);
        TextWrap::breakOverlongLines(element.layout, element.attributedText.getText(), width);
    },
    [](TextElement const& element, float) { element.placeRegions(element.textArea()); },
    [](TextElement const&, float) {}};

void TextElement::runStepsUpTo(int last, float width) const
{
    // Advances nextStep as each stage finishes, so a later call resumes where this one stopped.
    for (; nextStep <= last; ++nextStep)
        steps[static_cast<size_t>(nextStep)](*this, width);
}

void TextElement::findKindStyles() const
{
    regionKindStyles.clear();
    for (const auto& region : regions)
    {
        const auto found = kindStyles.find(region.kind);
        regionKindStyles.push_back(found != kindStyles.end() ? &found->second : nullptr);
    }
    // New regions start at variant 0, and existing entries keep their variant.
    regionVariants.resize(regions.size(), 0);
}

// A kind registered with no variants at all has nothing to draw with: its regions look plain.
AttributeList const& TextElement::styleOfRegion(size_t region) const
{
    const AttributeListSet* kindStyle = regionKindStyles[region];
    if (kindStyle == nullptr || kindStyle->empty())
        return defaultKindStyle;
    const auto last = static_cast<int>(kindStyle->size()) - 1;
    // The variant is clamped into the list, so a hovered region (variant 1) of a kind with only
    // one variant uses that single variant.
    return (*kindStyle)[static_cast<size_t>(std::clamp(regionVariants[region], 0, last))];
}

void TextElement::buildAttributedText() const
{
    attributedText.clear();
    for (size_t i = 0; i < regions.size(); ++i)
    {
        const auto& style = styleOfRegion(i);
        const auto& font = style.get(TextKind::KIND_FONT);
        // One run per region in order, so the attributed text's code points line up with the
        // regions' ranges.
        attributedText.append(regions[i].text, font.value_or(juce::Font()), style.get(TextKind::KIND_COLOUR));
    }
}

// One rectangle per glyph run that lies wholly inside one region; the runs come in text order, so one
// region cursor walks forward through the whole layout.
void TextElement::placeRegions(juce::Rectangle<float> area) const
{
    // Offsets the layout within the area by the text's justification, horizontally for centre or
    // right and vertically for centre or bottom.
    const auto justification = getAttribute(Text::JUSTIFICATION).getFlags();
    auto origin = area.getTopLeft();
    if ((justification & juce::Justification::horizontallyCentred) != 0)
        origin.x += (area.getWidth() - layout.getWidth()) / 2.0f;
    else if ((justification & juce::Justification::right) != 0)
        origin.x += area.getWidth() - layout.getWidth();
    if ((justification & juce::Justification::verticallyCentred) != 0)
        origin.y += (area.getHeight() - layout.getHeight()) / 2.0f;
    else if ((justification & juce::Justification::bottom) != 0)
        origin.y += area.getHeight() - layout.getHeight();

    regionBounds.assign(regions.size(), {});
    size_t region = 0;
    for (const auto& line : layout)
        for (const auto* run : line.runs)
        {
            // Skips regions that end before this run starts.
            while (region < regions.size() && regions[region].range.getEnd() <= run->stringRange.getStart())
                ++region;
            if (region == regions.size())
                return;
            if (!regions[region].range.contains(run->stringRange))
                continue;
            const auto glyphs = run->getRunBoundsX();
            // The top is the line's baseline less its ascent and the height is ascent plus
            // descent, all relative to this component.
            regionBounds[region].emplace_back(
                static_cast<int>(origin.x + line.lineOrigin.x + glyphs.getStart()),
                static_cast<int>(origin.y + std::round(line.lineOrigin.y - line.ascent)),
                static_cast<int>(glyphs.getLength()),
                static_cast<int>(std::round(std::max(0.0f, line.ascent + line.descent))));
        }
}

void TextElement::paint(juce::Graphics& g)
{
    layout.draw(g, getTextArea());
}

void TextElement::resized()
{
    // A new size changes the layout, so only the stages from layout onwards run again; an earlier
    // invalidation is kept.
    if (nextStep > laidOut)
        nextStep = laidOut;
}

void TextElement::moved()
{
    // A move is handled like a resize.
    resized();
}

// Measured at the wrapping width in a layout of its own, left-aligned: a centred or right-aligned line
// placed within 2^31 pixels loses its width to float rounding, and the alignment breaks no line.
std::optional<juce::Point<int>> TextElement::getDefaultSize() const
{
    const auto* maxWidth = findHeldAttribute(*this, Text::MAX_TEXT_WIDTH);
    // 2 pixels are taken off the wrap width here and added back to the result: a MAX_TEXT_WIDTH of
    // 200 wraps at 198, then adds the 2 back to the measured width.
    const float width = maxWidth != nullptr ? static_cast<float>(*maxWidth) - 2.0f : unlimitedWidth;
    runStepsUpTo(attributed, width);
    // Measures a copy, so the element's own attributed text keeps its justification.
    auto measured = attributedText;
    measured.setJustification(juce::Justification::topLeft);
    juce::TextLayout measuring;
    measuring.createLayout(measured, width);
    TextWrap::breakOverlongLines(measuring, measured.getText(), width);
    const auto& borders = getAttribute(Text::BORDERS);
    return juce::Point<int>(
        static_cast<int>(measuring.getWidth()) + static_cast<int>(borders.getLeftAndRight()) + 2,
        static_cast<int>(measuring.getHeight()) + static_cast<int>(borders.getTopAndBottom()));
}

void TextElement::setParentControl(ControlElement* parent)
{
    // Null for any other parent, which turns hover variants off.
    regionOwner = dynamic_cast<RegionClickControlBase*>(parent);
    ControlElement::setParentControl(parent);
}

void TextElement::controlStateChanged()
{
    if (regionOwner != nullptr)
    {
        const auto active = regionOwner->getActiveRegion();
        if (active != hoveredRegion)
        {
            // Makes sure regionVariants is sized for the current regions before marking.
            getTextArea();
            const auto markVariant = [this](std::optional<int> region, int variant)
            {
                // Ignores a missing or out-of-range region.
                if (region.has_value() && *region >= 0 && *region < static_cast<int>(regionVariants.size()))
                    regionVariants[static_cast<size_t>(*region)] = variant;
            };
            // The previously hovered region goes back to variant 0 and the active one gets variant
            // 1, then the text is rebuilt from the attributed stage.
            markVariant(hoveredRegion, 0);
            markVariant(active, 1);
            hoveredRegion = active;
            restartFrom(attributed);
            repaint();
        }
    }
    ControlElement::controlStateChanged();
}

void TextElement::applyStyle()
{
    nextStep = nothingValid;
    // The justification is stored on the attributed text so that the layout picks it up.
    attributedText.setJustification(getAttribute(Text::JUSTIFICATION));
    defaultKindStyle = kindStyleOf(getAttribute(Text::COLOUR), getAttribute(Text::FONT));
}

ConfigurableKind const& TextElement::kind() const
{
    static const ConfigurableKind effective = ConfigurableKind::inheritBase(Text::kind);
    return effective;
}
