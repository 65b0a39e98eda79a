#pragma once

#include "ui/base/ConfigurableElement.h"

// A sample element of the gallery: fills itself with its style's colour and corners.
class GallerySwatch : public ConfigurableElement
{
public:
    GallerySwatch(ServiceProvider& serviceProvider, StyleWrapper const& style,
                  std::optional<juce::Point<int>> size = std::nullopt);

    ConfigurableKind const& kind() const override;
    void applyStyle() override { repaint(); }
    std::optional<juce::Point<int>> getDefaultSize() const override { return defaultSize; }
    void paint(juce::Graphics& g) override;

private:
    std::optional<juce::Point<int>> const defaultSize;
};
