/*
 * Builds attribute ids and kinds: each declaration adds its id to its kind, and inheritBase merges
 * the base kind's ids in.
 */
#include "ui/style/ConfigurableKind.h"

#include "ui/style/ConfigurableAttributeBase.h"

juce::Identifier makeAttributeId(juce::Identifier const& kindName, juce::String const& name)
{
    // Kind "Slider" and name "FILL" give "Slider#FILL".
    return kindName.toString() + "#" + name;
}

ConfigurableKind::ConfigurableKind(juce::Identifier kindName) : name(std::move(kindName)) {}

ConfigurableKind const& ConfigurableKind::base()
{
    static ConfigurableKind const kind{"Base"};
    return kind;
}

ConfigurableKind ConfigurableKind::inheritBase(ConfigurableKind const& kind)
{
    ConfigurableKind effective{kind.name};
    effective.ids = kind.ids;
    // Set insertion skips ids the kind already has; declarations are not copied, so the result's
    // list stays empty.
    effective.ids.insert(base().ids.begin(), base().ids.end());
    return effective;
}

void ConfigurableKind::declare(ConfigurableAttributeBase const& attribute)
{
    ids.insert(attribute.getId());
    declarations.push_back(&attribute);
}
