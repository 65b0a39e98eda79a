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

private:
    // The drag binds to the adapter as given: the control is not yet whole enough to be asked for it.
    MoveControl(ServiceProvider& serviceProvider, ValueAdapter* adapter, ValueAdapterCarrier&& carrier,
                ControlLayout* layout);
};
