#pragma once

#include "state/SimpleStateStringConverter.h"

#include <memory>

// Texts of float states in the default number form (six significant digits, exponent form for very
// small and large values); a text reads as its leading number (0 without one).
class FloatStateStringConverter : public SimpleStateStringConverter<float>
{
public:
    // The one converter every float state without a formatter holds.
    static std::shared_ptr<FloatStateStringConverter const> getShared();

    juce::String toString(float const& value) const override;
    // Finite numbers beyond the float range saturate.
    float fromString(juce::String const& text) const override;
};
