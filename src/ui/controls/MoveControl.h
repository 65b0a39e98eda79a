#pragma once

#include "ui/controls/CompositeControl.h"
#include "ui/controls/MoveControlBase.h"

// The ready-made knob or slider: a composite control that drags its own value.
class MoveControl : public CompositeControl, public MoveControlBase
{
public:
    // The layout may be null.
    MoveControl(ServiceProvider& serviceProvider, ValueAdapterCarrier carrier,
                ControlLayout* layout = nullptr);
};
