#pragma once

#include <juce_core/juce_core.h>

#include <filesystem>
#include <optional>
#include <string>

// Paths as the system names them, by their bytes. A juce::File holds only UTF-8: where a path's bytes are
// not, it names another path.
namespace SystemPath
{
// The given path made absolute from the working folder as it is now (JUCE's VST3 hosting moves into a
// plugin's folder while it loads one); none, after telling the system's reason on the error output, when it
// cannot be.
std::optional<std::filesystem::path> absoluteOrComplain(std::string const& given);
// The juce::File that names exactly these bytes; none when they are not UTF-8.
std::optional<juce::File> asJuceFile(std::filesystem::path const& path);
} // namespace SystemPath
