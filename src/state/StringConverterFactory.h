#pragma once

#include "state/FloatStateStringConverter.h"

#include <functional>

// Makes the converters whose texts come from a formatter of the state's owner.
class StringConverterFactory
{
public:
    using FloatFormatter = std::function<juce::String(float)>;

    // A new converter whose text of a value is the formatter's; texts read as their leading number.
    // An empty formatter gives the shared default converter.
    static std::shared_ptr<FloatStateStringConverter const> createForFloat(FloatFormatter formatter);
};
