#pragma once

#include "shell/IdentifierHash.h"

#include <juce_core/juce_core.h>

#include <unordered_set>
#include <vector>

class ConfigurableAttributeBase;

// "Kind#NAME": the id of the attribute NAME declared for a kind.
juce::Identifier makeAttributeId(juce::Identifier const& kindName, juce::String const& name);

// An element kind: its name and the attributes declared for it. Kinds and their declarations are
// program-wide constants; a kind only grows while its declarations are made, when the program loads.
class ConfigurableKind
{
public:
    explicit ConfigurableKind(juce::Identifier kindName);

    // The kind every configurable reports by default; nothing is declared for it.
    static ConfigurableKind const& base();
    // The kind's ids plus those of "Base" that it lacks.
    static ConfigurableKind inheritBase(ConfigurableKind const& kind);

    // Called by each declaration as it is built.
    void declare(ConfigurableAttributeBase const& attribute);

    juce::Identifier const name;
    std::unordered_set<juce::Identifier, IdentifierHash> ids;
    // The kind's own declarations, in the order they were made.
    std::vector<ConfigurableAttributeBase const*> declarations;
};
