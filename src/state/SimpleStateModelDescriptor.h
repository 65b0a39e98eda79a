#pragma once

#include "state/ConcretePrimitiveTypeDescriptor.h"
#include "state/ProjectionTypeDescriptor.h"

template <class T>
class SimpleStateModel;

// Describes a simple model of value type T as the primitive P (T itself, or int for enumerations).
// Reading the model copies its value out; writing stores into the value field directly, without a
// modifier and without notifying anyone. Used through "state/SimpleStateModel.h".
template <class T, class P>
class SimpleStateModelDescriptor final : public ProjectionTypeDescriptor<SimpleStateModel<T>, P>
{
    using Model = SimpleStateModel<T>;

public:
    SimpleStateModelDescriptor()
        : ProjectionTypeDescriptor<Model, P>(
              ConcretePrimitiveTypeDescriptor<P>::getInstance(),
              [](Model const& model, P& stored, ServiceProvider*) { Model::projectGet(model, stored); },
              [](P const& stored, Model& model, ServiceProvider*) { Model::projectSet(stored, model); })
    {
    }
};
