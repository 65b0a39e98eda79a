#pragma once

#include "ui/style/AttributeType.h"

#include <juce_core/juce_core.h>

// A declared style attribute, seen without its value type.
class ConfigurableAttributeBase
{
public:
    virtual juce::Identifier const& getId() const = 0;
    virtual AttributeType getType() const = 0;
    // Stored as declared; nothing reads it.
    virtual bool getDeclarationFlag() const = 0;
    virtual ~ConfigurableAttributeBase() = default;
};
