#pragma once

#include "ui/style/Corners.h"

// How backgrounds and boxes fill their area: square as one fill of the clip region, rounded through an
// outline that is kept until the caller clears it (on a change of size or style).
struct RoundedOutline
{
    static void fill(juce::Graphics& g, Corners const& corners, juce::Path& cachedOutline,
                     juce::Rectangle<int> area)
    {
        if (!corners.isRounded())
        {
            g.fillAll();
            return;
        }
        if (cachedOutline.isEmpty())
            cachedOutline = corners.createOutline(area.toFloat());
        g.fillPath(cachedOutline);
    }
};
