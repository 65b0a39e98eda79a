#pragma once

#include <juce_core/juce_core.h>

#include <functional>

// Identifiers are pooled: the address of the pooled text is the identity, so no characters are hashed.
struct IdentifierHash
{
    size_t operator()(juce::Identifier const& id) const noexcept
    {
        return std::hash<void const*>{}(id.getCharPointer().getAddress());
    }
};
