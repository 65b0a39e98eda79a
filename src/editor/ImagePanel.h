#pragma once

#include "ui/base/HxComponent.h"

#include <memory>

struct EmbeddedResource;

// Shows one embedded image: an SVG as a child drawing, or a bitmap painted at half its pixel size (or
// full size), and takes the image's size.
class ImagePanel : public HxComponent
{
public:
    explicit ImagePanel(ServiceProvider& services);
    ~ImagePanel() override;

    virtual void setImage(EmbeddedResource const& asset, bool halfSize);
    void paint(juce::Graphics& g) override;

    juce::Drawable* getDrawable() const { return drawable; }
    juce::Image const& getImage() const { return image; }

    // SVG text starts with an XML declaration or the svg element itself.
    static bool isSvg(EmbeddedResource const& asset);

private:
    juce::Drawable* drawable = nullptr;
    juce::Image image;
    bool halfSize = true;
};
