#pragma once

#include "shell/AbstractBroadcaster.h"
#include "state/AbstractModificationLogListener.h"
#include "state/ModificationLogStep.h"

#include <juce_core/juce_core.h>

#include <list>

// The edit log of a subtree: performed steps, then the undone ones that can be redone. A step
// recorded while steps are undone discards them; beyond the capacity the oldest step goes. Listeners
// hear of each change before it is applied.
template <class Modifier, class Context, class Mod>
class ModificationLog : public AbstractBroadcaster<AbstractModificationLogListener<Modifier, Context, Mod>>
{
public:
    using Step = ModificationLogStep<Mod>;
    using ModificationPtr = typename Step::ModificationPtr;

    // A capacity of 0 records nothing.
    explicit ModificationLog(int maxStepsToKeep) : maxSteps(juce::jmax(0, maxStepsToKeep)) {}

    // Applies redo to the target; while recording, also records it as a step with undo.
    void perform(Context const& context, Modifier& target, ModificationPtr redo, ModificationPtr undo)
    {
        auto const records = recording && maxSteps > 0;
        if (records)
            appendStep(redo, std::move(undo));

        tellPerformed(context, target, redo, false);
        redo->apply(target, context);

        if (records)
        {
            // The new step was the last one; a listener may have cleared the log meanwhile.
            current = steps.end();
            tellLogChanged();
        }
    }

    // Records a step without applying it; it becomes the current step, not yet performed.
    void appendStep(ModificationPtr redo, ModificationPtr undo)
    {
        if (maxSteps == 0)
            return;
        steps.erase(current, steps.end());
        steps.emplace_back(std::move(redo), std::move(undo));
        while (static_cast<int>(steps.size()) > maxSteps)
            steps.pop_front();
        current = std::prev(steps.end());
        tellLogChanged();
    }

    // Takes back the last performed step; false when there is none or its model has left the tree.
    bool undo()
    {
        if (!canUndo())
            return false;
        auto const step = std::prev(current);
        auto const modification = step->getUndo();
        auto* target = modification != nullptr ? getTarget(*modification) : nullptr;
        if (target == nullptr)
            return false;

        current = step;
        applyStepModification(*target, modification, true);
        return true;
    }

    // Performs the first undone step again; false when there is none or its model has left the tree.
    bool redo()
    {
        if (!canRedo())
            return false;
        auto const modification = current->getRedo();
        auto* target = getTarget(*modification);
        if (target == nullptr)
            return false;

        ++current;
        applyStepModification(*target, modification, false);
        return true;
    }

    void clear()
    {
        steps.clear();
        current = steps.end();
        tellLogChanged();
    }

    bool canUndo() const { return current != steps.begin(); }
    bool canRedo() const { return current != steps.end(); }

    // The step undo would take back, or null.
    Step const* getLastPerformedStep() const { return canUndo() ? &*std::prev(current) : nullptr; }

    int getNumSteps() const { return static_cast<int>(steps.size()); }
    int getMaxSteps() const { return maxSteps; }

    bool isRecording() const { return recording; }
    void setRecording(bool shouldRecord) { recording = shouldRecord; }

    // A gesture that changes the model many times records one step for all of it: from here its
    // changes are applied without steps.
    void beginDeferredStep()
    {
        recording = false;
        deferredStepPending = true;
    }

    bool isDeferredStepPending() const { return deferredStepPending; }

    // Ends the gesture without a step: the model ended as it started.
    void endDeferredStep()
    {
        if (!deferredStepPending)
            return;
        deferredStepPending = false;
        recording = true;
    }

    // Ends the gesture with one step from its start (undo) to the model's present content (redo),
    // which is in place already.
    void endDeferredStep(ModificationPtr redo, ModificationPtr undo)
    {
        if (!deferredStepPending)
            return;
        deferredStepPending = false;
        appendStep(std::move(redo), std::move(undo));
        current = steps.end();
        tellLogChanged();
        recording = true;
    }

protected:
    virtual Modifier* getTarget(Mod const& modification) = 0;
    virtual Context getDefaultContext(Modifier& target) = 0;

private:
    void applyStepModification(Modifier& target, ModificationPtr const& modification, bool isUndo)
    {
        auto const context = getDefaultContext(target);
        tellPerformed(context, target, modification, isUndo);
        modification->apply(target, context);
        tellLogChanged();
    }

    void tellPerformed(Context const& context, Modifier& target, ModificationPtr const& modification,
                       bool isUndo)
    {
        this->notify([&](auto& listener)
                     { listener.modificationPerformed(context, target, modification, isUndo); });
    }

    void tellLogChanged()
    {
        auto const redoable = canRedo();
        auto const undoable = canUndo();
        this->notify([&](auto& listener) { listener.logChanged(redoable, undoable); });
    }

    std::list<Step> steps;
    typename std::list<Step>::iterator current = steps.end();
    bool recording = true;
    int maxSteps;
    bool deferredStepPending = false;
};
