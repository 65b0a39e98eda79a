/*
 * Reads a whole file into a memory block in 64 KiB stdio chunks; a failed open or read prints the
 * path and the errno message, then yields none.
 */
#include "ReadFile.h"

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <system_error>

std::optional<juce::MemoryBlock> readFileOrComplain(std::filesystem::path const& path)
{
    auto const complain = [&path](int error) -> std::optional<juce::MemoryBlock>
    {
        std::cerr << "Could not read " << path.string() << ": " << std::generic_category().message(error)
                  << "\n";
        return std::nullopt;
    };
    auto* const file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return complain(errno);
    juce::MemoryBlock bytes;
    char buffer[1 << 16];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, read);
    // fread returns 0 both at end of file and on error, so ferror tells the two apart; errno is
    // saved before fclose can change it.
    auto const readError = std::ferror(file) != 0 ? errno : 0;
    std::fclose(file);
    if (readError != 0)
        return complain(readError);
    return bytes;
}
