#pragma once

#include <juce_graphics/juce_graphics.h>

#include <limits>

// Which corners of a rectangle are rounded, and by how much. The default flags every corner with radius 0,
// which draws square.
struct Corners
{
    // Stands for half the shorter side of the rectangle drawn: a pill or a circle.
    static constexpr float fullyRound = std::numeric_limits<float>::lowest();

    float radius = 0.0f;
    bool topLeft = true;
    bool topRight = true;
    bool bottomRight = true;
    bool bottomLeft = true;

    bool operator==(Corners const&) const = default;

    bool isRounded() const { return radius != 0.0f && (topLeft || topRight || bottomRight || bottomLeft); }
    // The radius used on the given rectangle.
    float radiusFor(juce::Rectangle<float> area) const;
    // The rectangle's outline, rounded where flagged.
    juce::Path createOutline(juce::Rectangle<float> area) const;
};
