#pragma once

#include "ui/base/ElementId.h"
#include "ui/controls/MoveControlBase.h"

// Where the pointer reappears after a drag of a move control.
class MousePositioning
{
public:
    // A drag that began on the handle (its bounds shrunk by the border) ends with the pointer on the same
    // spot of the moved handle; any other ends where it began. The control must be part of a composite
    // control holding the handle; `onMoveStart` (which also calls `moveStarted`) and the return hook are
    // replaced.
    static void viaHandle(MoveControlBase* control, ElementId const& handle,
                          juce::BorderSize<int> const& border, MoveControlBase::MoveCallback moveStarted);
};
