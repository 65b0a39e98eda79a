#pragma once

#include "state/AbstractArrayModel.h"
#include "state/DefaultArrayElement.h"

// How an array makes an element where it has no other, chosen by byDefaultConstruction.
template <bool byDefaultConstruction, class T, int N, class E, class Self>
class ConstructorChoiceArrayModel;

// Elements made by T's default construction.
template <class T, int N, class E, class Self>
class ConstructorChoiceArrayModel<true, T, N, E, Self> : public AbstractArrayModel<T, N, E, Self>
{
public:
    static std::unique_ptr<T> createElement() { return DefaultArrayElement<T>::create(); }

protected:
    using AbstractArrayModel<T, N, E, Self>::AbstractArrayModel;
};
