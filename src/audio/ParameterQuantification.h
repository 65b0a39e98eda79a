#pragma once

#include "audio/AbstractQuantification.h"

namespace ParameterQuantification
{
// Index i of n is sent as i / (n - 1), the even steps the host is told of, so the values survive a
// host's snapping to them. A value selects the step it falls into counting n steps, which takes both
// i / (n - 1) and the i / n of automation recorded by earlier versions back to i.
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
