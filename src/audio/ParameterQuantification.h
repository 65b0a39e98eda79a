#pragma once

#include "audio/AbstractQuantification.h"

namespace ParameterQuantification
{
// The mapping stored sessions and automation rely on: index i of n is sent as i / n, the last index as
// 1.0; a value selects the step it falls into. It differs from the controls' own i / (n - 1).
class Legacy final : public AbstractQuantification
{
public:
    std::int32_t toIndex(std::int32_t numValues, float value) const override;
    float toNormalised(std::int32_t index, std::int32_t numValues) const override;
};

template <class Quantification>
class Provider
{
public:
    static Quantification const& getInstance()
    {
        static constinit Quantification const instance;
        return instance;
    }
};
} // namespace ParameterQuantification
