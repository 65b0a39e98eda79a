/*
 * Makes a given path absolute, printing the reason on standard error when that fails, and turns
 * system paths into juce::File only when their bytes survive a UTF-8 round trip.
 */
#include "SystemPath.h"

#include <iostream>

namespace SystemPath
{
std::optional<std::filesystem::path> absoluteOrComplain(std::string const& given)
{
    std::error_code error;
    auto absolute = std::filesystem::absolute(given, error);
    if (error)
    {
        std::cerr << "Could not find " << given << " from the working folder: " << error.message() << "\n";
        return std::nullopt;
    }
    return absolute;
}

std::optional<juce::File> asJuceFile(std::filesystem::path const& path)
{
    auto const& bytes = path.native();
    auto const text = juce::String::fromUTF8(bytes.data(), static_cast<int>(bytes.size()));
    // If the round trip changes the bytes, they were not valid UTF-8.
    if (text.toStdString() != bytes)
        return std::nullopt;
    return juce::File(text);
}
} // namespace SystemPath
