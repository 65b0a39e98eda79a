#pragma once

#include <cstdint>

// Mapping between a host parameter's normalised value and the index of a state with a number of values.
class AbstractQuantification
{
public:
    virtual ~AbstractQuantification() = default;

    virtual std::int32_t toIndex(std::int32_t numValues, float value) const = 0;
    virtual float toNormalised(std::int32_t index, std::int32_t numValues) const = 0;
};
