#pragma once

#include <cstdint>
#include <ios>
#include <optional>

namespace Internal
{
// The format spec of one positional placeholder: "{0:x>0_8}" is hexadecimal, right-aligned, filled with
// '0' to a width of 8.
struct FormatSpec
{
    int64_t precision = 6;
    int64_t width = 0;
    char fill = ' ';
    std::ios_base::fmtflags flags = std::ios_base::dec;

    // Reads the spec's parts in their order (base, alignment, fill, width, precision, notation) from
    // `text`, moving it past them.
    static FormatSpec parse(const char*& text) noexcept;

    // The run of decimal digits at `text`, moving it past them; saturates rather than overflowing.
    static int64_t readNumber(const char*& text) noexcept;
};
} // namespace Internal
