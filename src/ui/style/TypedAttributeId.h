#pragma once

#include "ui/style/AttributeType.h"

#include <juce_core/juce_core.h>

// An attribute id together with the type of value it stands for.
template <AttributeType N>
class TypedAttributeId
{
public:
    static constexpr AttributeType type = N;

    explicit TypedAttributeId(juce::Identifier attributeId) : id(std::move(attributeId)) {}

    juce::Identifier const& getId() const { return id; }

private:
    juce::Identifier id;
};
