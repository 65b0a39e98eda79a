/*
 * Scans argv from index 1, which skips the program name, and returns the rest of the first
 * argument that begins with "--name=", byte for byte.
 */
#include "CommandLineArguments.h"

std::string argumentValue(int argc, char const* const* argv, std::string_view name)
{
    auto const prefix = "--" + std::string(name) + "=";
    for (int i = 1; i < argc; ++i)
        if (std::string_view given(argv[i]); given.starts_with(prefix))
            return std::string(given.substr(prefix.size()));
    return {};
}
