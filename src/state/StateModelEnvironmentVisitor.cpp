/*
 * Runs an environment over a tree depth first. A stack of parents starts with null, so the root
 * sees no parent. The install phase calls the environment when a model is entered, and the removal
 * phase when it is left.
 */
#include "state/StateModelEnvironmentVisitor.h"

#include "state/StateModel.h"

StateModelEnvironmentVisitor::StateModelEnvironmentVisitor(StateModelEnvironment& environmentToRun,
                                                           Phase phaseToRun)
    : environment(environmentToRun), phase(phaseToRun)
{
}

void StateModelEnvironmentVisitor::run(StateModel& root, juce::String const& rootName)
{
    // enter returns true here, so the members are walked each time, and leave runs to pop the
    // stack.
    if (enter(root, rootName, nullptr))
        root.visitMembers(*this);
    leave(root, rootName, nullptr);
}

bool StateModelEnvironmentVisitor::enter(StateModel& model, juce::String const& memberName,
                                         AbstractMember const* member)
{
    if (phase == install)
    {
        memberDescriptor = member;
        environment.visit(model, memberName, *this);
    }
    // The model is pushed after the environment's call, so during that call getParent returns the
    // model's parent.
    parents.push_back(&model);
    return true;
}

void StateModelEnvironmentVisitor::leave(StateModel& model, juce::String const& memberName,
                                         AbstractMember const* member)
{
    // The model is popped before the removal call, so getParent then returns its parent, not the
    // model itself.
    parents.pop_back();
    if (phase == removal)
    {
        memberDescriptor = member;
        environment.visit(model, memberName, *this);
    }
}
