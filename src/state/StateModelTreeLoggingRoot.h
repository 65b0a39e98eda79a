#pragma once

#include "state/StateModelTreeLoggingRootBase.h"

// A model class M (StateModel or ComplexStateModel) made a logging root: data on both sides, no edit
// log unless the subclass asks for one.
template <class M>
class StateModelTreeLoggingRoot : public M, public StateModelTreeLoggingRootBase
{
public:
    using M::M;

    bool isLoggingRoot(void const*) const override { return true; }
    bool keepsAudioData() const override { return true; }
    int getMaxLogSteps(void const*) const override { return 0; }
    bool reservedQuery() const override { return false; }
};
