#pragma once

// How an edit log finds the model a recorded modification is for.
template <class Modifier, class Context, class Mod>
class ModificationTargetProvider
{
public:
    virtual ~ModificationTargetProvider() = default;

    // The direct modifier of the model whose id the modification carries; null when that model is no
    // longer in the tree.
    virtual Modifier* getTarget(Mod const& modification) = 0;
    // A context with the default reason of the target's model and no other bits.
    virtual Context getDefaultContext(Modifier& target) = 0;
};
