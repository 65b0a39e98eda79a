#pragma once

#include <juce_core/juce_core.h>

class AbstractMember;
class StateModel;

// Walks the member models of a state tree.
class StateModelVisitor
{
public:
    virtual ~StateModelVisitor() = default;

    // Whether to descend into the model's own members. member is null for a model that is no class
    // member.
    virtual bool enter(StateModel& model, juce::String const& memberName, AbstractMember const* member) = 0;
    virtual void leave(StateModel& model, juce::String const& memberName, AbstractMember const* member) = 0;
};
