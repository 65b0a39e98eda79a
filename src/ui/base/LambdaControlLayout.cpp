/*
 * Runs the held functions when they are set, and otherwise falls back to the base layout's fill
 * and largest-size helpers.
 */
#include "ui/base/LambdaControlLayout.h"

std::optional<juce::Point<int>> LambdaControlLayout::getDefaultSize() const
{
    if (defaultSizeFunction)
        return defaultSizeFunction(*this);
    return largestDefaultSize(*control);
}

void LambdaControlLayout::layout()
{
    if (layoutFunction)
        layoutFunction(*this);
    else
        fillWithElements(*control);
}
