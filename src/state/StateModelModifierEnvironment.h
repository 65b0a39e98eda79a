#pragma once

#include "state/StateModelEnvironment.h"
#include "state/StateModelModifier.h"

#include <cstdint>
#include <memory>
#include <set>

// Installs a recording modifier on every model of a tree and gives each model the tree's zone as its
// default context; the removal pass puts the direct modifiers back.
class StateModelModifierEnvironment : public StateModelEnvironment
{
public:
    // zone: 2 for the audio-side tree, 3 for the message-side tree. subtreeRootIds: models treated as
    // roots of subtrees of their own besides the logging roots.
    StateModelModifierEnvironment(int zone, std::set<std::uint32_t> subtreeRootIds);

    void visit(StateModel& model, juce::String const& memberName, Context const& context) override;

    int getZone() const { return zone; }

protected:
    // Called in the install pass once the model has its id and its parent its modifier.
    virtual std::unique_ptr<StateModelModifier>
    createModifier(StateModel& model, juce::String const& memberName, Context const& context) = 0;

    bool isListedRoot(StateModel const& model) const;
    // Passed along to the logging roots' queries; null in this system.
    void const* getHint() const { return hint; }

private:
    int zone;
    void const* hint = nullptr;
    std::set<std::uint32_t> rootIds;
};
