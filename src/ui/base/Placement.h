#pragma once

#include <limits>

namespace juce
{
class Component;
}

// A coordinate or size left open: the component keeps its current value.
inline constexpr int unset = std::numeric_limits<int>::min();

constexpr bool isSet(int value)
{
    return value != unset;
}

// Sums and differences on an open operand stay open.
constexpr int guardedSum(int a, int b)
{
    return isSet(a) && isSet(b) ? a + b : unset;
}

constexpr int guardedDifference(int a, int b)
{
    return isSet(a) && isSet(b) ? a - b : unset;
}

// Where a component lands in its parent, and its size where the placement holds one. A plain placement
// leaves the component as it is.
class Placement
{
public:
    virtual ~Placement() = default;
    virtual void place(juce::Component& component) const;

    bool operator==(Placement const&) const = default;
};
