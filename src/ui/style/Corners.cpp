/*
 * Turns the corner settings into a radius and an outline path for a given rectangle.
 */
#include "ui/style/Corners.h"

float Corners::radiusFor(juce::Rectangle<float> area) const
{
    // fullyRound on a 40 by 20 rectangle gives 10.
    return radius == fullyRound ? std::min(area.getWidth(), area.getHeight()) / 2.0f : radius;
}

juce::Path Corners::createOutline(juce::Rectangle<float> area) const
{
    juce::Path outline;
    if (!isRounded())
    {
        outline.addRectangle(area);
        return outline;
    }
    auto const r = radiusFor(area);
    outline.addRoundedRectangle(area.getX(), area.getY(), area.getWidth(), area.getHeight(), r, r, topLeft,
                                topRight, bottomLeft, bottomRight);
    return outline;
}
