#pragma once

#include <juce_core/juce_core.h>

class AbstractMember;
class StateModel;

// Visits every model of a tree once, parents before children, to prepare it for its tree (install pass)
// or to take that back (removal pass).
class StateModelEnvironment
{
public:
    // What an environment may ask while it is visited.
    class Context
    {
    public:
        enum Phase : unsigned
        {
            install = 0,
            removal = 1
        };

        virtual ~Context() = default;

        virtual Phase getPhase() const = 0;
        // Null for the root.
        virtual StateModel* getParent() const = 0;
        // The descriptor of the member being visited; null for the root.
        virtual AbstractMember const* getMemberDescriptor() const = 0;
    };

    virtual ~StateModelEnvironment() = default;

    virtual void visit(StateModel& model, juce::String const& memberName, Context const& context) = 0;
};
