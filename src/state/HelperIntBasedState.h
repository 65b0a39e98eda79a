#pragma once

#include "state/AbstractIntBasedState.h"

// Fixes the number of steps of an int-based state.
template <int N, class T>
class HelperIntBasedState : public AbstractIntBasedState<T>
{
    static_assert(N >= 1);

public:
    using AbstractIntBasedState<T>::AbstractIntBasedState;

    int getNumValues() const override { return N; }
};
