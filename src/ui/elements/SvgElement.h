#pragma once

#include "ui/controls/ControlElement.h"
#include "ui/elements/SvgSource.h"

#include <array>

class StyleWrapper;

// Shows one SVG drawing per control state, each its own copy recoloured from the palette its state's
// style gives, placed inside the "BORDERS" by the "JUSTIFICATION". A state change only swaps which
// drawing is visible.
class SvgElement : public ControlElement
{
public:
    static constexpr size_t stateCount = 7;
    using Sources = std::array<SvgSource, stateCount>;

    // One asset for every state.
    static Sources everyState(EmbeddedResource const& asset);

    // The sources in ControlState order; several states may name the same asset.
    SvgElement(ServiceProvider& serviceProvider, Sources const& sources, StyleWrapper const& style);
    ~SvgElement() override;

    void resized() override { updateSvgPositions(); }
    // The largest drawing plus the borders.
    std::optional<juce::Point<int>> getDefaultSize() const override;
    void controlStateChanged() override;
    void applyStyle() override;
    ConfigurableKind const& kind() const override;

    Svg& getSvg(ControlState state) const { return *svgs[static_cast<size_t>(state)]; }
    // The drawing on screen, null before the first choice.
    Svg* getShownSvg() const { return shown; }

protected:
    int getShownIndex() const { return shownIndex; }

private:
    Svg* addSvg(SvgSource const& source);
    void showSvgFor(ControlState state);
    void updateColours();
    void updateSvgPositions();
    juce::BorderSize<float> getBorders() const;

    std::array<Svg*, stateCount> svgs{};
    int shownIndex = -1;
    Svg* shown = nullptr;
    juce::Point<int> maxSvgSize;
};
