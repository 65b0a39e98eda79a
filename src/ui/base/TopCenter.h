#pragma once

#include "ui/base/Position.h"

// x is the horizontal centre; the top edge is at y.
class TopCenter : public Position
{
public:
    using Position::Position;

    void place(juce::Component& component) const override;

protected:
    int leftEdge(int width) const override { return isSet(x) ? x - width / 2 : unset; }
    int rightEdge(int width) const override { return isSet(x) ? x + width / 2 : unset; }
};
