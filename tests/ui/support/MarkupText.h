#pragma once

#include "ui/elements/RegionParser.h"

// What a region text shows of its markup: the text of every region, the marks left out.
inline juce::String shownOfMarkup(juce::String const& markup)
{
    juce::String shown;
    for (auto const& region : RegionParser::parse(markup))
        shown += region.text;
    return shown;
}
