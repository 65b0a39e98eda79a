/*
 * Applies disposer changes in place: an assignment copies nothing and only notifies listeners with
 * the effective context, and a Deletable pointer value is deleted only while the model is
 * inactive.
 */
#include "state/ActiveZoneDisposerDirectModifier.h"

#include "state/ActiveZoneDisposer.h"

void ActiveZoneDisposerDirectModifier::assignFrom(StateModel const&, StateUpdateContext const& context)
{
    model.notifyListeners(effective(context));
}

void ActiveZoneDisposerDirectModifier::applySimpleValue(StateValueVariant const& value,
                                                        StateUpdateContext const&)
{
    if (auto const* object = std::get_if<Deletable*>(&value); object != nullptr && !model.isActive())
        delete *object;
}
