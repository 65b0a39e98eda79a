/*
 * Gives each model of a tree an id equal to the number of models numbered before it. It keeps a
 * table from id to model.
 */
#include "state/StateModelTreeTargetProvider.h"

#include "state/StateModel.h"

StateModelTreeTargetProvider::StateModelTreeTargetProvider(juce::String providerName)
    : name(std::move(providerName))
{
}

void StateModelTreeTargetProvider::visit(StateModel& model, juce::String const&, Context const& context)
{
    if (context.getPhase() == Context::install)
    {
        // With an empty table the first model visited gets 0. Each later one gets the next index,
        // so ids follow the visiting order.
        model.setId(static_cast<std::uint32_t>(models.size()));
        models.push_back(&model);
    }
    else if (model.getId() < models.size())
    {
        // The slot is cleared rather than erased, so the ids of the other models stay valid. Ids
        // beyond the table are ignored.
        models[model.getId()] = nullptr;
    }
}

StateModel* StateModelTreeTargetProvider::getModel(std::uint32_t id) const
{
    return id < models.size() ? models[id] : nullptr;
}

StateModelModifier* StateModelTreeTargetProvider::getTarget(StateModelModification const& modification)
{
    auto* model = getModel(modification.getId());
    // The direct modifier applies a change at once, without handing it to a recording receiver.
    return model != nullptr ? &model->getDirectModifier() : nullptr;
}

StateUpdateContext StateModelTreeTargetProvider::getDefaultContext(StateModelModifier& target)
{
    // Only the reason byte of the model's default context is kept. Its sub-kind and flags are
    // dropped.
    return StateUpdateContext{target.getModel().getDefaultContext().getReason()};
}
