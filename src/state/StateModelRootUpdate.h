#pragma once

#include "state/StateModelUpdateFactory.h"

#include <functional>
#include <memory>

class StateModel;

// Replaces the content of a whole tree after a document load, once on each side: the side it ran on
// hands it to the linked factory of the other side, never back. It moves the tree to its epoch, so
// tasks made for the previous content are dropped.
class StateModelUpdateFactory::StateModelRootUpdate : public UpdateTask
{
public:
    // Changes the tree's root (third argument) after the new root, with the given context.
    using ApplyFunction = std::function<void(StateUpdateContext const&, StateModel const&, StateModel&)>;

    static TaskKey taskKey();

    void setup(StateUpdateContext const& context, std::shared_ptr<StateModel const> root,
               std::int32_t taskEpoch, ApplyFunction const& apply, Context::ConflictHandler const& handler);
    // The same update for the other tree.
    void setupFrom(StateModelRootUpdate const& source);

    TaskKey key() const override { return taskKey(); }
    // Ignored when older than the tree's epoch.
    void deliver(Context& tree) override;
    // The new root and the replaced texts go to the tree's disposer.
    void dismiss() override;

private:
    void assign(StateUpdateContext const& context, std::shared_ptr<StateModel const> root,
                std::int32_t taskEpoch, ApplyFunction const& apply, Context::ConflictHandler const& handler);
    void keepTextsOf(StateModel& root);

    StateUpdateContext updateContext;
    ApplyFunction applyFunction;
    Context::ConflictHandler conflictHandler;
    std::shared_ptr<StateModel const> newRoot;
    std::int32_t epoch = 0;
    // Both updates keep the texts their trees replace until they are disposed on the message side: the
    // audio side never drops the last copy of a text while applying the load.
    std::shared_ptr<juce::StringArray> replacedTexts;
};
