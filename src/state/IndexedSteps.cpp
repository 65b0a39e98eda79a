/*
 * Converts between step indices and normalised positions, and steps indices forward and back with
 * wrap-around.
 */
#include "state/IndexedSteps.h"

#include <juce_core/juce_core.h>

float IndexedSteps::positionOf(int index, int numSteps)
{
    if (numSteps < 2)
        return 0.0f;
    // For 5 steps, index 3 gives 3 / 4 = 0.75.
    return static_cast<float>(index) / static_cast<float>(numSteps - 1);
}

int IndexedSteps::indexOf(float position, int numSteps)
{
    if (numSteps < 2)
        return 0;
    auto const scaled = static_cast<float>(numSteps - 1) * position;
    auto const rounded = scaled + 0.5f;
    // Compared before converting: beyond the last step the float may exceed the int range.
    if (!(rounded >= 1.0f))
        return 0;
    // With 5 steps, a position of 0.9 gives 3.6 + 0.5 = 4.1, which is capped to the last index, 4.
    if (static_cast<double>(rounded) >= static_cast<double>(numSteps - 1))
        return numSteps - 1;
    return static_cast<int>(rounded);
}

int IndexedSteps::next(int index, int numSteps)
{
    jassert(numSteps > 0);
    // The 64-bit sum keeps index + 1 from overflowing when index is the largest int.
    return static_cast<int>((juce::int64{index} + 1) % numSteps);
}

int IndexedSteps::previous(int index, int numSteps)
{
    jassert(numSteps > 0);
    // Adding numSteps first keeps the operand non-negative at index 0, so previous(0, 4) = 3.
    return static_cast<int>((juce::int64{numSteps} + index - 1) % numSteps);
}
