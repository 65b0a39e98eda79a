#pragma once

#include "state/StateModelModifier.h"

#include <memory>

class StateModelModificationReceiver;

// What a model needs to make its recording modifier.
struct ModificationModifierSetup
{
    std::shared_ptr<StateModelModificationReceiver> receiver;
    std::shared_ptr<StateModelModifier::Data> data;
    // Also record an undo modification with every change.
    bool keepUndo = false;
    // Changes through the modifier may set the document's dirty flag.
    bool marksDirty = false;
};
