/*
 * Runs over a tree in two phases. The install phase gives each model a modifier made by the
 * subclass and the tree's zone as its default context. The removal phase takes the installed
 * modifier off again.
 */
#include "state/StateModelModifierEnvironment.h"

#include "state/StateModel.h"

StateModelModifierEnvironment::StateModelModifierEnvironment(int zoneOfTree,
                                                             std::set<std::uint32_t> subtreeRootIds)
    : zone(zoneOfTree), rootIds(std::move(subtreeRootIds))
{
}

void StateModelModifierEnvironment::visit(StateModel& model, juce::String const& memberName,
                                          Context const& context)
{
    if (context.getPhase() == Context::removal)
    {
        model.removeInstalledModifier();
        return;
    }

    auto modifier = createModifier(model, memberName, context);
    // The zone becomes the whole bit pattern of the context, so it is its reason byte: zone 3
    // gives reason userTree.
    model.setDefaultContext(StateUpdateContext{static_cast<std::uint32_t>(zone)});
    model.installModifier(std::move(modifier));
}

bool StateModelModifierEnvironment::isListedRoot(StateModel const& model) const
{
    // Lookup is by model id in the set given to the constructor.
    return rootIds.count(model.getId()) != 0;
}
