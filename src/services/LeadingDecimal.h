#pragma once

#include <juce_core/juce_core.h>

// The leading decimal number of a stored or typed text, as juce::String::getDoubleValue reads it: optional
// white space, one optional sign, digits with a point, an optional exponent; 0 without digits. JUCE adds up
// the exponent's digits in an int, which overflows from ten digits on; an exponent of more than four
// significant digits means to a double what 9999 does, so it is read as that.
double parseLeadingDecimal(juce::String const& text);
