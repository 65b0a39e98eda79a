#pragma once

#include "state/StateListener.h"

#include <memory>

// Told by an edit log of every change it applies (before applying it) and of what can be undone and
// redone.
template <class Modifier, class Context, class Mod>
class AbstractModificationLogListener : public StateListener
{
public:
    virtual void logChanged(bool canRedo, bool canUndo) = 0;
    virtual void modificationPerformed(Context const& context, Modifier& target,
                                       std::shared_ptr<Mod const> const& modification, bool undo) = 0;
};
