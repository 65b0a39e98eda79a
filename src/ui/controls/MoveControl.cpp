#include "ui/controls/MoveControl.h"

MoveControl::MoveControl(ServiceProvider& serviceProvider, ValueAdapterCarrier carrier, ControlLayout* layout)
    : CompositeControl(serviceProvider, std::move(carrier), layout), MoveControlBase(serviceProvider, *this)
{
}
