#pragma once

#include "state/IntBasedState.h"

// An integer setting with the values 0..N-1.
template <int N>
class IntState : public IntBasedState<int, N>
{
public:
    using IntBasedState<int, N>::IntBasedState;
};
