#pragma once

#include "state/ConstructorChoiceArrayModel.h"

// An array that can be made without arguments, each element made as the constructor choice says,
// and cloned as a whole.
template <class T, int N, class E, class Self, bool byDefaultConstruction>
class ConstructableArrayModel : public ConstructorChoiceArrayModel<byDefaultConstruction, T, N, E, Self>
{
    using Base = ConstructorChoiceArrayModel<byDefaultConstruction, T, N, E, Self>;

public:
    ConstructableArrayModel() : Base([](E) { return Base::createElement(); }) {}
    explicit ConstructableArrayModel(typename Base::ElementFactory const& createElement) : Base(createElement)
    {
    }

    std::unique_ptr<StateModel> clone() const override
    {
        auto copy = std::make_unique<Self>();
        copy->getModifier().assignFrom(*this, StateUpdateContext{});
        return copy;
    }
};
