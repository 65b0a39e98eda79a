#pragma once

#include "state/SimpleStateStringConverterBase.h"

#include <juce_core/juce_core.h>

// Turns a state's value into the text shown to the user and back. Immutable, so one converter may be
// shared by any number of states on any thread.
template <class T>
class SimpleStateStringConverter : public SimpleStateStringConverterBase
{
public:
    virtual juce::String toString(T const& value) const = 0;
    virtual T fromString(juce::String const& text) const = 0;
};
