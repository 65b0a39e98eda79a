#pragma once

// The type whose descriptor describes a value of T: T itself, unless T names another through a
// member alias DescribedType (a state derived from SimpleStateModel<V> is described as that model).
template <class T>
struct DescribedValue
{
    using Type = T;
};

template <class T>
requires requires
{
    typename T::DescribedType;
}
struct DescribedValue<T>
{
    using Type = typename T::DescribedType;
};

// The untyped pointer a descriptor expects for a value of T.
template <class T>
void* describedPointerTo(T& value)
{
    return static_cast<void*>(static_cast<typename DescribedValue<T>::Type*>(&value));
}
