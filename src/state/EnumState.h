#pragma once

#include "state/EnumValueCount.h"
#include "state/IntBasedState.h"

// A setting holding one value of the enumeration E; its index is the enumerator's integer.
template <class E>
class EnumState : public IntBasedState<E, EnumValueCount<E>::value>
{
    static_assert(std::is_enum_v<E>);

public:
    using IntBasedState<E, EnumValueCount<E>::value>::IntBasedState;
};
