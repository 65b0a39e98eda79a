#pragma once

#include "state/StateModelModifierEnvironment.h"
#include "state/UserModificationDispatcher.h"

class StateModelTreeTargetProvider;

// Installs the message-side tree's recording modifiers: each hands its changes to the user dispatcher.
// A logging root starts a subtree with data of its own, and with an edit log when it asks for one
// (then its modifiers keep undo steps); other models share their parent's. A model marks the document
// dirty unless its parent does not or its member is transient or flagged not to.
class UserModificationDispatcherEnvironment final : public StateModelModifierEnvironment
{
public:
    UserModificationDispatcherEnvironment(std::shared_ptr<UserModificationDispatcher> dispatcher,
                                          StateModelTreeTargetProvider& targetProvider,
                                          std::set<std::uint32_t> subtreeRootIds = {});

protected:
    std::unique_ptr<StateModelModifier> createModifier(StateModel& model, juce::String const& memberName,
                                                       Context const& context) override;

private:
    std::shared_ptr<StateModelModifier::Data> createData(StateModel& model) const;
    static bool marksDirty(Context const& context);

    std::shared_ptr<UserModificationDispatcher> receiver;
    StateModelTreeTargetProvider& targetProvider;
};
