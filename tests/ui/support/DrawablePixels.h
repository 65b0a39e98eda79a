#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Paints a drawable's own coordinates into a transparent image at the given scale.
inline juce::Image paintDrawable(const juce::Drawable& drawable, int width, int height, float scale = 1.0f)
{
    juce::Image image(juce::Image::ARGB, juce::roundToInt(float(width) * scale),
                      juce::roundToInt(float(height) * scale), true);
    juce::Graphics g(image);
    drawable.draw(g, 1.0f, juce::AffineTransform::scale(scale));
    return image;
}

// The pixel under a point given in the drawing's own coordinates.
inline juce::Colour pixelAt(const juce::Image& image, juce::Point<int> point, float scale = 1.0f)
{
    return image.getPixelAt(juce::roundToInt(float(point.x) * scale),
                            juce::roundToInt(float(point.y) * scale));
}
