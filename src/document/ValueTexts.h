#pragma once

#include <juce_core/juce_core.h>

// Texts with units for float settings stored as normalised values. None of them fails: a value that
// is not a finite number is shown as "NaN", "Inf" or "-Inf" followed by the unit.

// The frequency of MIDI note 16, the bottom of every octave-scaled frequency setting.
inline constexpr double lowestOctaveFrequency = 20.60172230705437;

// The number with `digits` significant digits (at least 3), cut to digits + 1 characters (one more
// for a sign); a trailing point is dropped.
juce::String formatSignificant(float value, int digits);

// A frequency in hertz, "k" for thousands, without the unit.
juce::String formatFrequency(float hertz);

// "Off" at exactly offValue (0 or 1), else 20.6 Hz * 2^(10 * value) with "Hz".
juce::String formatOctaveFrequency(float value, float offValue);

// Whole percent, truncated, with "%".
juce::String formatPercent(float value);

// -4 ms at 0 to +4 ms at 1, with "ms" (or "s").
juce::String formatTime(float value);

// A linear gain in decibels with "dB"; "-Inf" for 0.
juce::String formatDecibels(float value);

// 20 Hz * 2^(8 * value), 20 Hz to 5120 Hz, with "Hz".
juce::String formatBandFrequency(float value);
