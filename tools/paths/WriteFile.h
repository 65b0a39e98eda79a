#pragma once

#include <juce_core/juce_core.h>

#include <filesystem>

// Writes the bytes at exactly this path, making the folders it lies in; false, after telling the path and the
// system's reason on the error output, when they cannot be written.
bool writeFileOrComplain(std::filesystem::path const& path, juce::MemoryBlock const& bytes);
