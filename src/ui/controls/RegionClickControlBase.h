#pragma once

#include <optional>

// The side of a control that makes regions of its text live: which region is active (hovered).
class RegionClickControlBase
{
public:
    virtual ~RegionClickControlBase() = default;

    // The index of the active region in the text's region list, or none.
    virtual std::optional<int> getActiveRegion() const = 0;
};
