/*
 * Copies a screen rectangle from the root window over its own display connection and converts each
 * pixel to 8-bit RGB by the image's channel masks; savePng passes the result to the PNG writer.
 */
#include "ScreenCapture.h"

#include "WritePng.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>

namespace
{
struct DisplayCloser
{
    void operator()(Display* display) const { XCloseDisplay(display); }
};

struct ImageDestroyer
{
    void operator()(XImage* image) const { XDestroyImage(image); }
};

// The 8 bits of a channel under its mask.
juce::uint8 channel(unsigned long pixel, unsigned long mask)
{
    // A zero mask would never end the shift loop below, so that channel reads as 0.
    if (mask == 0)
        return 0;
    int shift = 0;
    while (((mask >> shift) & 1) == 0)
        ++shift;
    // Scales the field to 0–255: a 5-bit red mask 0xF800 shifts by 11, its maximum is 31, and a
    // field of 31 gives 255.
    auto const maximum = mask >> shift;
    return static_cast<juce::uint8>(((pixel & mask) >> shift) * 255 / maximum);
}
} // namespace

juce::Image ScreenCapture::capture(juce::Rectangle<int> screenArea)
{
    std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
    // An empty area returns an empty image without asking the server.
    if (display == nullptr || screenArea.isEmpty())
        return {};

    auto const root = DefaultRootWindow(display.get());
    std::unique_ptr<XImage, ImageDestroyer> pixels(
        XGetImage(display.get(), root, screenArea.getX(), screenArea.getY(),
                  static_cast<unsigned>(screenArea.getWidth()), static_cast<unsigned>(screenArea.getHeight()),
                  AllPlanes, ZPixmap));
    if (pixels == nullptr)
        return {};

    juce::Image image(juce::Image::RGB, screenArea.getWidth(), screenArea.getHeight(), false);
    juce::Image::BitmapData bitmap(image, juce::Image::BitmapData::writeOnly);
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
        {
            // XGetPixel returns the pixel value unpacked from the image's layout, ready for the
            // masks.
            auto const pixel = XGetPixel(pixels.get(), x, y);
            bitmap.setPixelColour(x, y,
                                  juce::Colour(channel(pixel, pixels->red_mask),
                                               channel(pixel, pixels->green_mask),
                                               channel(pixel, pixels->blue_mask)));
        }
    return image;
}

bool ScreenCapture::savePng(juce::Image const& image, juce::File const& file)
{
    return writePngOrComplain(image, file.getFullPathName().toStdString());
}
