#pragma once

#include "state/DirectStateModelModifier.h"

class ComplexStateModel;

// The embedded modifier of a composite model: assigns member by member through the members' own
// direct modifiers (never through installed recording modifiers), then notifies the composite.
class DirectComplexStateModifier final
    : public DirectStateModelModifier<StateModelModifier, ComplexStateModel>
{
public:
    using DirectStateModelModifier::DirectStateModelModifier;

    // A source with fewer members assigns only the leading members both have.
    void assignFrom(StateModel const& source, StateUpdateContext const& context) override;
};
