#include "ui/base/LambdaControlLayout.h"

std::optional<juce::Point<int>> LambdaControlLayout::getDefaultSize() const
{
    if (defaultSizeWith)
        return defaultSizeWith(*this);
    return largestDefaultSize(*control);
}

void LambdaControlLayout::layout()
{
    if (layoutWith)
        layoutWith(*this);
    else
        fillWithElements(*control);
}
