#pragma once

#include <memory>

// One step of an edit log: the modification that makes the change and the one that takes it back.
template <class Mod>
class ModificationLogStep
{
public:
    using ModificationPtr = std::shared_ptr<Mod const>;

    ModificationLogStep(ModificationPtr redoModification, ModificationPtr undoModification)
        : redo(std::move(redoModification)), undo(std::move(undoModification))
    {
    }

    ModificationPtr const& getRedo() const { return redo; }
    ModificationPtr const& getUndo() const { return undo; }

private:
    ModificationPtr redo;
    ModificationPtr undo;
};
