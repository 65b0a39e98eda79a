#pragma once

#include "state/SimpleStateStringConverter.h"

#include <memory>

// Decimal texts of the int-based states; a text reads as its leading integer (0 without one).
class IntBasedStateStringConverter : public SimpleStateStringConverter<int>
{
public:
    // The one converter every int-based state holds.
    static std::shared_ptr<IntBasedStateStringConverter const> getShared();

    juce::String toString(int const& value) const override;
    // Values beyond 32 bits saturate.
    int fromString(juce::String const& text) const override;
};
