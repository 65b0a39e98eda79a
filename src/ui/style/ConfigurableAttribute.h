/*
 * Defines one style attribute declaration, typed by its AttributeType template argument. It joins
 * the type-erased ConfigurableAttributeBase interface with a TypedAttributeId that carries the
 * value type. Constructing one builds its identifier from the kind's name and the attribute name,
 * then registers it with that kind. The aliases give one declaration type for each attribute value
 * type.
 */
#pragma once

#include "ui/style/ConfigurableAttributeBase.h"
#include "ui/style/ConfigurableKind.h"
#include "ui/style/TypedAttributeId.h"

// The declaration of one style attribute of a kind; made once for the whole program.
template <AttributeType N>
class ConfigurableAttribute : public ConfigurableAttributeBase, public TypedAttributeId<N>
{
public:
    // declare runs in the constructor body, after both bases and declarationFlag are set, so the
    // kind receives a fully built id and flag.
    ConfigurableAttribute(ConfigurableKind& kind, juce::String const& name, bool flag)
        : TypedAttributeId<N>(makeAttributeId(kind.name, name)), declarationFlag(flag)
    {
        kind.declare(*this);
    }

    // With copying deleted, the object passed to kind.declare is the only instance of that
    // declaration.
    ConfigurableAttribute(ConfigurableAttribute const&) = delete;
    ConfigurableAttribute& operator=(ConfigurableAttribute const&) = delete;

    juce::Identifier const& getId() const override { return TypedAttributeId<N>::getId(); }
    AttributeType getType() const override { return N; }
    bool getDeclarationFlag() const override { return declarationFlag; }

private:
    bool const declarationFlag;
};

using BoolAttribute = ConfigurableAttribute<AttributeType::BOOL>;
using IntAttribute = ConfigurableAttribute<AttributeType::INT>;
using FloatAttribute = ConfigurableAttribute<AttributeType::FLOAT>;
using ColourAttribute = ConfigurableAttribute<AttributeType::COLOUR>;
using PaletteAttribute = ConfigurableAttribute<AttributeType::PALETTE>;
using FontAttribute = ConfigurableAttribute<AttributeType::FONT>;
using JustificationAttribute = ConfigurableAttribute<AttributeType::JUSTIFICATION>;
using BordersAttribute = ConfigurableAttribute<AttributeType::BORDERS>;
using CornersAttribute = ConfigurableAttribute<AttributeType::CORNERS>;
using LayerColourAttribute = ConfigurableAttribute<AttributeType::LAYER_COLOUR>;
