#pragma once

#include "state/ModificationLog.h"
#include "state/ModificationTargetProvider.h"

// The edit log of a subtree of a state tree: a step finds the model it acts on through the tree's
// target provider (not owned).
template <class Modifier, class Context, class Mod>
class TargetedModificationLog : public ModificationLog<Modifier, Context, Mod>
{
public:
    using Provider = ModificationTargetProvider<Modifier, Context, Mod>;

    TargetedModificationLog(Provider& treeTargets, int maxStepsToKeep)
        : ModificationLog<Modifier, Context, Mod>(maxStepsToKeep), targetProvider(treeTargets)
    {
    }

protected:
    Modifier* getTarget(Mod const& modification) override { return targetProvider.getTarget(modification); }
    Context getDefaultContext(Modifier& target) override { return targetProvider.getDefaultContext(target); }

private:
    Provider& targetProvider;
};
