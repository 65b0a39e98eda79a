/*
 * Assigns one composite state model from another by pairing members by position and letting each
 * member's direct modifier copy the value.
 */
#include "state/DirectComplexStateModifier.h"

#include "state/ComplexStateModel.h"

#include <algorithm>

void DirectComplexStateModifier::assignFrom(StateModel const& source, StateUpdateContext const& context)
{
    auto const* complexSource = dynamic_cast<ComplexStateModel const*>(&source);
    jassert(complexSource != nullptr); // the source must be a composite of the same type
    if (complexSource == nullptr)
        return;

    // Completed once with the composite's default, so every member and the final notification get
    // the same context.
    auto const completed = effective(context);
    auto const& targets = model.getMembers();
    auto const& sources = complexSource->getMembers();
    auto const common = std::min(targets.size(), sources.size());
    for (size_t i = 0; i < common; ++i)
        targets[i].model->getDirectModifier().assignFrom(*sources[i].model, completed);
    model.notifyListeners(completed);
}
