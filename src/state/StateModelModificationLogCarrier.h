#pragma once

#include "state/ModificationLog.h"
#include "state/StateModelModification.h"
#include "state/StateModelModifier.h"

// Modifier data that may carry its subtree's edit log; a client holding a modifier tests the
// modifier's data for it.
class StateModelModificationLogCarrier
{
public:
    virtual ~StateModelModificationLogCarrier() = default;

    // The subtree's edit log, or null when it keeps none.
    virtual ModificationLog<StateModelModifier, StateUpdateContext, StateModelModification>* getLog() = 0;
};
