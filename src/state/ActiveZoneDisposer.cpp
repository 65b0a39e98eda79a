/*
 * Lets a live tree's disposer either hand objects to the other tree or free them at once,
 * depending on its active flag. An active disposer wraps the object in a simple value update
 * applied through its own modifier. Its descriptor creates inactive disposers.
 */
#include "state/ActiveZoneDisposer.h"

#include "state/ActiveZoneDisposerDescriptor.h"
#include "state/ActiveZoneDisposerModificationModifier.h"

ActiveZoneDisposer::ActiveZoneDisposer() = default;

void ActiveZoneDisposer::dispose(std::shared_ptr<void> object)
{
    // A null pointer is ignored. When inactive, this call's copy of the pointer is released on
    // return, on the calling thread.
    if (active && object != nullptr)
        send(StateValueVariant{std::move(object)});
}

void ActiveZoneDisposer::dispose(Deletable* object)
{
    if (object == nullptr)
        return;
    if (active)
        send(StateValueVariant{object});
    else
        delete object;
}

void ActiveZoneDisposer::send(StateValueVariant const& value)
{
    // The disposal update keeps the dirty flag and ignores the epoch. It carries the reason of the
    // disposer's default context.
    StateUpdateContext context{StateUpdateContext::keepsDirtyFlag | StateUpdateContext::ignoresEpoch};
    context.setReason(getDefaultContext().getReason());
    getModifier().applySimpleValue(value, context);
}

std::unique_ptr<StateModelModifier>
ActiveZoneDisposer::createModificationModifier(ModificationModifierSetup const& setup)
{
    return std::make_unique<ActiveZoneDisposerModificationModifier>(*this, setup);
}

std::unique_ptr<StateModel> ActiveZoneDisposer::clone() const
{
    auto copy = std::make_unique<ActiveZoneDisposer>();
    // Only the active flag is copied.
    copy->active = active;
    return copy;
}

TypeDescriptor const& ActiveZoneDisposer::getTypeDescriptor() const
{
    return getStaticTypeDescriptor();
}

TypeDescriptor const& ActiveZoneDisposer::getStaticTypeDescriptor()
{
    // Built on the first call and shared by every later call.
    static ActiveZoneDisposerDescriptor const descriptor;
    return descriptor;
}

ActiveZoneDisposer::ActiveZoneDisposerDescriptor::ActiveZoneDisposerDescriptor()
    : DiverseTypeDescriptor("ActiveZoneDisposerDescriptor")
{
}

void* ActiveZoneDisposer::ActiveZoneDisposerDescriptor::createInstance() const
{
    return new ActiveZoneDisposer();
}
