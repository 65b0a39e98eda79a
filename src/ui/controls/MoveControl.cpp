#include "ui/controls/MoveControl.h"

MoveControl::MoveControl(ServiceProvider& serviceProvider, ValueAdapterCarrier carrier, ControlLayout* layout)
    : MoveControl(serviceProvider, carrier.adapter, std::move(carrier), layout)
{
}

MoveControl::MoveControl(ServiceProvider& serviceProvider, ValueAdapter* adapter,
                         ValueAdapterCarrier&& carrier, ControlLayout* layout)
    : CompositeControl(serviceProvider, std::move(carrier), layout),
      MoveControlBase(serviceProvider, *this, adapter)
{
}
