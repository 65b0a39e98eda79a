#pragma once

#include <juce_core/juce_core.h>

#include <filesystem>
#include <optional>

// The whole content of the file at exactly this path; none, after telling the path and the system's reason on
// the error output, when it cannot be read.
std::optional<juce::MemoryBlock> readFileOrComplain(std::filesystem::path const& path);
