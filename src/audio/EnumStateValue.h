#pragma once

#include "state/SimpleStateModel.h"

// The current value of an enumerated (or integer) state as an int, read without knowing the
// enumeration: lets a node follow a setting it only compares with numbers.
class EnumStateValue
{
public:
    template <class E>
    explicit EnumStateValue(const SimpleStateModel<E>& state) : value(&state.getValue()), read(&readAs<E>)
    {
    }

    int get() const { return read(value); }

private:
    template <class E>
    static int readAs(const void* stored)
    {
        return static_cast<int>(*static_cast<const E*>(stored));
    }

    const void* value;
    int (*read)(const void*);
};
