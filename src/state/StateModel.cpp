/*
 * Default behaviour of every state model. It covers one id, has no flags and no members, and
 * changes go through an installed recording modifier when there is one, otherwise through the
 * model's direct modifier.
 */
#include "state/StateModel.h"

#include "state/StateModelModificationModifier.h"

StateModel::StateModel() = default;

StateModel::~StateModel() = default;

std::pair<std::uint32_t, std::uint32_t> StateModel::getIdRange() const
{
    // A leaf covers its own id only; for example, id 7 gives the half-open range 7 to 8.
    return {id, id + 1};
}

std::uint32_t StateModel::getModelFlags() const
{
    return 0;
}

StateModelModifier& StateModel::getModifier()
{
    // While a recording modifier is installed, every caller gets it, so changes are recorded
    // rather than applied at once.
    return installedModifier != nullptr ? *installedModifier : getDirectModifier();
}

std::unique_ptr<StateModelModifier>
StateModel::createModificationModifier(ModificationModifierSetup const& setup)
{
    return std::make_unique<StateModelModificationModifier<StateModelModifier, StateModel>>(*this, setup);
}

void StateModel::visitMembers(StateModelVisitor&) {}

void StateModel::notifyListeners(StateUpdateContext const& context)
{
    notify([this, &context](StateModelListener& listener)
           { listener.stateModelChanged(context, *this, nullptr); });
}

void StateModel::installModifier(std::unique_ptr<StateModelModifier> modifier)
{
    jassert(modifier != nullptr && &modifier->getModel() == this);
    installedModifier = std::move(modifier);
}

void StateModel::removeInstalledModifier()
{
    // With nothing installed, the default context is left as it is.
    if (installedModifier == nullptr)
        return;
    installedModifier.reset();
    defaultContext = StateUpdateContext{StateUpdateContext::local};
}
