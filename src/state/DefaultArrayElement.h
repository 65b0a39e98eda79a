#pragma once

#include "state/FloatState.h"

#include <memory>

// How an array model makes an element of type T where it has no other: T's default construction.
template <class T>
struct DefaultArrayElement
{
    static std::unique_ptr<T> create() { return std::make_unique<T>(); }
};

// A float element starts at 0 with the default 0.
template <>
struct DefaultArrayElement<FloatState>
{
    static std::unique_ptr<FloatState> create() { return std::make_unique<FloatState>(0.0f); }
};
