#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A component painted, with its children, into an image at a scale, as the software renderer draws it.
struct PaintedImage
{
    static juce::Image of(juce::Component& component, float scale = 1.0f)
    {
        juce::Image image(juce::Image::ARGB,
                          juce::roundToInt(static_cast<float>(component.getWidth()) * scale),
                          juce::roundToInt(static_cast<float>(component.getHeight()) * scale), true,
                          juce::SoftwareImageType());
        juce::Graphics g(image);
        g.addTransform(juce::AffineTransform::scale(scale));
        component.paintEntireComponent(g, true);
        return image;
    }

    // Whether any pixel of the area (in the component's space) has exactly that colour.
    static bool contains(juce::Image const& image, juce::Rectangle<int> area, juce::Colour colour,
                         float scale)
    {
        auto const scaled = (area.toFloat() * scale).getSmallestIntegerContainer();
        for (int y = scaled.getY(); y < scaled.getBottom(); ++y)
            for (int x = scaled.getX(); x < scaled.getRight(); ++x)
                if (image.getPixelAt(x, y) == colour)
                    return true;
        return false;
    }

    // Whether no pixel of the image has any opacity: nothing was drawn.
    static bool isBlank(juce::Image const& image)
    {
        juce::Image::BitmapData const pixels(image, juce::Image::BitmapData::readOnly);
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                if (pixels.getPixelColour(x, y).getAlpha() != 0)
                    return false;
        return true;
    }

    // Writes the picture as a PNG of that name into the tests' screenshot folder. Whether it could.
    static bool saveScreenshot(juce::Image const& image, juce::String const& fileName)
    {
        juce::File const folder(TOVREL_SCREENSHOT_DIR);
        folder.createDirectory();
        juce::FileOutputStream stream(folder.getChildFile(fileName));
        stream.setPosition(0);
        stream.truncate();
        return stream.openedOk() && juce::PNGImageFormat().writeImageToStream(image, stream);
    }
};
