#include "ui/controls/MoveControl.h"

MoveControl::MoveControl(ServiceProvider& serviceProvider, ValueAdapterCarrier carrier,
                         ControlLayout* controlLayout)
    : CompositeControl(serviceProvider, std::move(carrier), controlLayout),
      MoveControlBase(serviceProvider, *this)
{
}
