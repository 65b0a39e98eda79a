#pragma once

#include <juce_core/juce_core.h>

// The program's arguments after its name, read as UTF-8 (each byte that is not becomes U+FFFD). JUCE's own
// ArgumentList and StringArray read them as Latin-1, so a path holding "é" named another file.
juce::StringArray commandLineArguments(int argc, char const* const* argv);
