#pragma once

#include "state/HelperIntBasedState.h"

// An int-based state of value type T with N steps.
template <class T, int N>
class IntBasedState : public HelperIntBasedState<N, T>
{
public:
    using HelperIntBasedState<N, T>::HelperIntBasedState;
};
