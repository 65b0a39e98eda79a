#pragma once

#include "ui/controls/ControlElement.h"
#include "ui/elements/RegionParser.h"
#include "ui/style/AttributeListSet.h"

#include <array>
#include <optional>
#include <unordered_map>
#include <vector>

class RegionClickControlBase;
class StyleWrapper;

// A possibly multi-line text with region markup: each region drawn with the font and colour of its kind
// (a style registered by name, its variant 1 while the region is hovered), plain regions with the
// element's own. The layout is computed lazily in steps, and a change redoes only the steps it touches.
class TextElement : public ControlElement
{
public:
    TextElement(ServiceProvider& services, StyleWrapper const& style);

    void setText(juce::String const& markup);
    juce::String const& getText() const { return text; }
    // Registers or replaces the style of a kind: variant 0 normal, variant 1 hovered.
    void setKindStyle(juce::String const& kindName, StyleWrapper const& style);

    // The area the text is laid out in; brings the regions and their rectangles up to date.
    juce::Rectangle<float> getTextArea();
    std::vector<RegionParser::Region> const& getRegions() const { return regions; }
    // The height of the laid-out text's first line; 0 without text.
    float getFirstLineHeight();
    // Per region, the rectangles it covers in the element's coordinates.
    std::vector<std::vector<juce::Rectangle<int>>> const& getRegionBounds() const { return regionBounds; }

    void paint(juce::Graphics& g) override;
    void resized() override;
    void moved() override;
    std::optional<juce::Point<int>> getDefaultSize() const override;
    void setParentControl(ControlElement* parent) override;
    void controlStateChanged() override;
    void applyStyle() override;
    ConfigurableKind const& kind() const override;

private:
    enum Step
    {
        nothingValid,
        parsed,
        kindsFound,
        attributed,
        laidOut,
        regionsPlaced,
        complete
    };

    // The layout steps in order, the same for every element; only laying out uses the width.
    using LayoutStep = void (*)(TextElement const& element, float width);
    static std::array<LayoutStep, complete + 1> const steps;

    // Runs the steps from the first invalid one up to `last`.
    void runStepsUpTo(int last, float width) const;
    void findKindStyles() const;
    void buildAttributedText() const;
    void placeRegions(juce::Rectangle<float> area) const;
    AttributeList const& styleOfRegion(size_t region) const;
    void restartFrom(int step);
    juce::Rectangle<float> textArea() const;

    juce::String text;
    std::unordered_map<juce::String, AttributeListSet> kindStyles;
    RegionClickControlBase* regionOwner = nullptr;
    AttributeList defaultKindStyle;
    std::optional<int> hoveredRegion;

    // The lazy layout: what the steps below nextStep made is valid.
    mutable int nextStep = nothingValid;
    mutable std::vector<RegionParser::Region> regions;
    mutable std::vector<AttributeListSet const*> regionKindStyles;
    // Per region, the variant of its kind style: 1 while hovered.
    mutable std::vector<int> regionVariants;
    mutable juce::AttributedString attributedText;
    mutable juce::TextLayout layout;
    mutable std::vector<std::vector<juce::Rectangle<int>>> regionBounds;
};
