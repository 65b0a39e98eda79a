/*
 * Writes a memory block to a file through stdio after creating its parent folders; the first step
 * that fails prints the path and the system's reason on standard error.
 */
#include "WriteFile.h"

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <system_error>

bool writeFileOrComplain(std::filesystem::path const& path, juce::MemoryBlock const& bytes)
{
    auto const complain = [&path](std::error_code const& error)
    {
        std::cerr << "Could not write " << path.string() << ": " << error.message() << "\n";
        return false;
    };
    std::error_code error;
    // A bare file name has no parent path, so no folder is created and error stays clear.
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), error);
    if (error)
        return complain(error);

    auto* const file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return complain({errno, std::generic_category()});
    auto const written = std::fwrite(bytes.getData(), 1, bytes.getSize(), file) == bytes.getSize();
    // errno is saved here because fclose may overwrite it before a failed write is reported.
    auto const writeError = errno;
    // Closing flushes what stdio still holds, and can fail as a write does.
    auto const closed = std::fclose(file) == 0;
    if (!written)
        return complain({writeError, std::generic_category()});
    if (!closed)
        return complain({errno, std::generic_category()});
    return true;
}
