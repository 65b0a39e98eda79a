/*
 * Builds a move control as a composite control plus a drag bound to the carrier's adapter.
 */
#include "ui/controls/MoveControl.h"

// The adapter is read before the carrier is moved; std::move only binds a reference here.
MoveControl::MoveControl(ServiceProvider& serviceProvider, ValueAdapterCarrier carrier,
                         ControlLayout* controlLayout)
    : MoveControl(serviceProvider, carrier.adapter, std::move(carrier), controlLayout)
{
}

MoveControl::MoveControl(ServiceProvider& serviceProvider, ValueAdapter* adapter,
                         ValueAdapterCarrier&& carrier, ControlLayout* controlLayout)
    : CompositeControl(serviceProvider, std::move(carrier), controlLayout),
      MoveControlBase(serviceProvider, *this, adapter)
{
}
