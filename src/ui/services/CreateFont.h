#pragma once

#include <juce_graphics/juce_graphics.h>

// The toolkit's fonts: "Verdana" with JUCE's style flags (1 bold, 2 italic, 4 underlined) and the height of
// a size index: 11, 14, 14, 15, 19, 32, 13.2, 12, 21 for indices 1 to 9, and 10 for any other.
juce::Font createFont(int sizeIndex, int styleFlags);
