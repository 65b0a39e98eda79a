/*
 * Converts float states to and from text; every state built with getShared holds the same
 * converter.
 */
#include "state/FloatStateStringConverter.h"

#include "services/LeadingDecimal.h"
#include "state/SaturatingCast.h"

std::shared_ptr<FloatStateStringConverter const> FloatStateStringConverter::getShared()
{
    // A function-local static, so the converter is built on the first call and every later call
    // returns the same pointer.
    static auto const shared = std::make_shared<FloatStateStringConverter const>();
    return shared;
}

juce::String FloatStateStringConverter::toString(float const& value) const
{
    return juce::String(static_cast<double>(value));
}

float FloatStateStringConverter::fromString(juce::String const& text) const
{
    // The leading number is narrowed through saturatingCast instead of a plain cast.
    return saturatingCast<float>(parseLeadingDecimal(text));
}
