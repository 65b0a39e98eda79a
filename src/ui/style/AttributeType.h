#pragma once

#include <cstdint>

// The value type of a style attribute; also the alternative number an AttributeValue holds. 9 is no type
// and never set; 0 is the empty value.
enum class AttributeType : std::uint8_t
{
    EMPTY = 0,
    BOOL = 1,
    INT = 2,
    FLOAT = 3,
    COLOUR = 4,
    PALETTE = 5,
    FONT = 6,
    JUSTIFICATION = 7,
    BORDERS = 8,
    UNUSED = 9,
    CORNERS = 10,
    LAYER_COLOUR = 11
};
