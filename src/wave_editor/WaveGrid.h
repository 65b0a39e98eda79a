#pragma once

#include "ui/base/ConfigurableElement.h"

#include <functional>

class WaveGridUtil;

// The time and value lines behind the wave editor's curve, one pixel thick, in the colours of the
// "WaveGrid" kind (each with a default when the style leaves it out). It takes no clicks.
class WaveGrid : public ConfigurableElement
{
public:
    using Painter = std::function<void(WaveGrid*, juce::Graphics&)>;

    // Holds WaveGrid::paintGrid; the wave editor copies it into its grid.
    static Painter const defaultPainter;

    WaveGrid(ServiceProvider& serviceProvider, WaveGridUtil& util, Painter painterToUse);
    ~WaveGrid() override;

    void paint(juce::Graphics& g) override;
    ConfigurableKind const& kind() const override;
    void applyStyle() override { repaint(); }

    // The lines of the util's divisions over the area less the insets.
    void paintGrid(juce::Graphics& g);

    // Repaints when they changed.
    void setInsets(juce::BorderSize<int> newInsets);
    juce::BorderSize<int> getInsets() const { return insets; }

private:
    juce::Colour colourOr(ConfigurableAttribute<AttributeType::COLOUR> const& attribute,
                          juce::uint32 fallback) const;
    void verticalLines(juce::Graphics& g, int count) const;
    void horizontalLines(juce::Graphics& g, int count) const;
    void horizontalLinesAt(juce::Graphics& g, float step, int first, int last, int stride) const;

    WaveGridUtil& util;
    Painter painter;
    juce::BorderSize<int> insets;
};
