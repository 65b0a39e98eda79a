/*
 * A test helper environment that installs a modification modifier on each model it visits. Every
 * one of these modifiers forwards changes to one shared RecordingReceiver, and the helper counts
 * how many it created.
 */
#pragma once

#include "RecordingReceiver.h"
#include "state/ModificationModifierSetup.h"
#include "state/StateModel.h"
#include "state/StateModelModifierEnvironment.h"

// Installs generic recording modifiers that hand every change to one receiver.
class ReceiverEnvironment final : public StateModelModifierEnvironment
{
public:
    // The zone goes to the base class, and the second base argument is left empty.
    ReceiverEnvironment(int treeZone, std::shared_ptr<RecordingReceiver> target)
        : StateModelModifierEnvironment(treeZone, {}), receiver(std::move(target))
    {
    }

    // Incremented once per createModifier call; the tests compare it with the number of models in
    // the tree.
    int created = 0;

protected:
    std::unique_ptr<StateModelModifier> createModifier(StateModel& model, juce::String const&,
                                                       Context const&) override
    {
        ++created;
        // No modifier data and both flags false, unlike the logging setup in the edit log tests,
        // which passes its data and two true flags.
        return model.createModificationModifier({receiver, {}, false, false});
    }

private:
    std::shared_ptr<RecordingReceiver> receiver;
};
