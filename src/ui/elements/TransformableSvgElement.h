#pragma once

#include "ui/elements/SvgElement.h"

// An SvgElement that paints the current state's drawing itself through `transform`, which maps the
// drawing's coordinate origin to the element's; its drawings stay invisible as children. The owner writes
// the transform (a rotation about a pivot for a knob face) and repaints.
class TransformableSvgElement : public SvgElement
{
public:
    using SvgElement::SvgElement;

    void paint(juce::Graphics& g) override;

    juce::AffineTransform transform;
};
