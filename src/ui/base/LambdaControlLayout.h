#pragma once

#include "ui/base/ControlLayout.h"

#include <functional>

// A layout whose placing and preferred size are functions of the layout; without them the elements fill
// the control and the preferred size is the largest of theirs.
class LambdaControlLayout : public ControlLayout
{
public:
    using LayoutFunction = std::function<void(LambdaControlLayout&)>;
    using DefaultSizeFunction = std::function<std::optional<juce::Point<int>>(LambdaControlLayout const&)>;

    explicit LambdaControlLayout(LayoutFunction layoutFunction, DefaultSizeFunction defaultSizeFunction = {})
        : layoutWith(std::move(layoutFunction)), defaultSizeWith(std::move(defaultSizeFunction))
    {
    }

    std::optional<juce::Point<int>> getDefaultSize() const override;
    void layout() override;

private:
    LayoutFunction layoutWith;
    DefaultSizeFunction defaultSizeWith;
};
