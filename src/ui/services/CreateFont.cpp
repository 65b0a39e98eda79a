/*
 * Builds a Verdana font from a 1-based size index into a table of heights.
 */
#include "ui/services/CreateFont.h"

#include <array>

juce::Font createFont(int sizeIndex, int styleFlags)
{
    static constexpr std::array<float, 9> heights{11.0f, 14.0f, 14.0f, 15.0f, 19.0f,
                                                  32.0f, 13.2f, 12.0f, 21.0f};
    auto const height =
        sizeIndex >= 1 && sizeIndex <= 9 ? heights[static_cast<size_t>(sizeIndex - 1)] : 10.0f;
    return juce::Font("Verdana", height, styleFlags);
}
