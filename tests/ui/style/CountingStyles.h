#pragma once

#include "ui/style/Attributes.h"
#include "ui/style/BaseStyles.h"
#include "ui/style/StylesBase.h"

#include <map>
#include <string>

// A style sheet that counts how often each of its methods runs; the counts outlive the sheet.
class CountingStyles : public BaseStyles, public StylesBase
{
public:
    using Calls = std::map<std::string, int>;

    explicit CountingStyles(Calls& callCounts) : calls(callCounts) {}

    int sheetVersion() const override { return version; }

    // One variant.
    AttributeList selectBack() const override
    {
        ++calls["selectBack"];
        return {{Attributes::BackgroundElement::NORMAL, juce::Colours::red},
                {Attributes::BackgroundElement::OVER, juce::Colours::green}};
    }

    // Same signature as selectBack.
    AttributeList selectValue() const override
    {
        ++calls["selectValue"];
        return {{Attributes::LabelElement::NORMAL, juce::Colours::white},
                {Attributes::LabelElement::FONT,
                 typeface != nullptr ? std::optional(juce::Font(typeface)) : std::nullopt}};
    }

    // Sets nothing but corners.
    AttributeList panelBox() const override
    {
        ++calls["panelBox"];
        return {{Attributes::BackgroundElement::CORNERS, Corners{3.0f}}};
    }

    // Three variants.
    AttributeListSet largeTextKinds() const override
    {
        ++calls["largeTextKinds"];
        return {{{Attributes::BackgroundElement::NORMAL, juce::Colours::blue}},
                {{Attributes::BackgroundElement::NORMAL, juce::Colours::yellow}},
                {{Attributes::BackgroundElement::NORMAL, juce::Colours::orange}}};
    }

    // A style by argument.
    AttributeList layer(int index) const
    {
        ++calls["layer"];
        return {{Attributes::OscilloscopeView::VIEW_MODE, index}};
    }

    Calls& calls;
    int version = 0;
    // Each call makes a font of its own on this typeface.
    juce::Typeface::Ptr typeface;
};
