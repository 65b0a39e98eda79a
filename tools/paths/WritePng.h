#pragma once

#include <juce_graphics/juce_graphics.h>

#include <filesystem>

// Writes the image as PNG at exactly the path; false, after telling why on the error output, when it cannot.
bool writePngOrComplain(juce::Image const& image, std::filesystem::path const& path);
