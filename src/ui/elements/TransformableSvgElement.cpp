/*
 * Hides every state's drawing as a child and draws only the shown state's drawing through the
 * transform.
 */
#include "ui/elements/TransformableSvgElement.h"

void TransformableSvgElement::paint(juce::Graphics& g)
{
    for (size_t state = 0; state < stateCount; ++state)
    {
        auto& svg = getSvg(static_cast<ControlState>(state));
        svg.setVisible(false);
        if (static_cast<int>(state) == getShownIndex())
            svg.draw(g, 1.0f, transform);
    }
}
