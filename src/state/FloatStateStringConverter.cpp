#include "state/FloatStateStringConverter.h"

#include <cmath>
#include <limits>

std::shared_ptr<FloatStateStringConverter const> FloatStateStringConverter::getShared()
{
    static auto const shared = std::make_shared<FloatStateStringConverter const>();
    return shared;
}

juce::String FloatStateStringConverter::toString(float const& value) const
{
    return juce::String(static_cast<double>(value));
}

float FloatStateStringConverter::fromString(juce::String const& text) const
{
    using Limits = std::numeric_limits<float>;
    auto const value = text.getDoubleValue();
    // Narrowing a finite double outside the float range is undefined.
    if (!std::isfinite(value))
        return static_cast<float>(value);
    return static_cast<float>(juce::jlimit<double>(Limits::lowest(), Limits::max(), value));
}
