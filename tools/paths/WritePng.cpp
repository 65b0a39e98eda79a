/*
 * Encodes an image as PNG in memory, then passes the bytes to writeFileOrComplain; an invalid
 * image or a failed encoding is reported here instead.
 */
#include "WritePng.h"

#include "WriteFile.h"

#include <iostream>

bool writePngOrComplain(juce::Image const& image, std::filesystem::path const& path)
{
    juce::MemoryOutputStream png;
    if (!image.isValid() || !juce::PNGImageFormat().writeImageToStream(image, png))
    {
        std::cerr << "No PNG of the picture for " << path.string() << "\n";
        return false;
    }
    return writeFileOrComplain(path, png.getMemoryBlock());
}
