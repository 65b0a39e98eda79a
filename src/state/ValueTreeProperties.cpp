/*
 * Each property name is a function-local static made on first use, so every call returns the same
 * Identifier.
 */
#include "state/ValueTreeProperties.h"

juce::Identifier const& ValueTreeProperties::id()
{
    static juce::Identifier const name{"id"};
    return name;
}

juce::Identifier const& ValueTreeProperties::version()
{
    static juce::Identifier const name{"version"};
    return name;
}

juce::Identifier const& ValueTreeProperties::value()
{
    static juce::Identifier const name{"value"};
    return name;
}

juce::Identifier const& ValueTreeProperties::empty()
{
    static juce::Identifier const name{"empty"};
    return name;
}
