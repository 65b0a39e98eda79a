#pragma once

#include <juce_core/juce_core.h>

// Region markup ("[text|kind|parameter]", see the toolkit's RegionParser) takes the character after the
// escape character literally. A data text (a file name, a system value, a message from outside) goes into a
// marked-up text escaped, so that all of it is shown.
class MarkupEscape
{
public:
    static constexpr juce::juce_wchar character = '^';

    // Every markup character escaped.
    static juce::String escape(juce::String const& text);
};
