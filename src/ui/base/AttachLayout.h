#pragma once

#include "ui/base/Bounds.h"

#include <juce_gui_basics/juce_gui_basics.h>

// Puts elements side by side in a container: each next one starts at the right edge of the container's
// last child. The last child is read when placing, since a container that is not showing removes children
// without telling anyone; the container may also go first.
class AttachLayout
{
public:
    explicit AttachLayout(juce::Component& rowContainer);

    // Where the next element of the given width goes: (left, origin y, width, size height).
    Bounds nextBounds(int width) const;

    juce::Point<int> origin;
    juce::Point<int> gap{13, 13};
    // Only the height takes part in placing: it is each element's height.
    juce::Point<int> size;
    bool useGap = false;

private:
    juce::Component* lastChild() const;

    juce::Component::SafePointer<juce::Component> container;
};
