#pragma once

#include "state/ClassDescriptorBuilder.h"
#include "state/ComplexStateModel.h"

#include <memory>
#include <type_traits>

// The builder of the descriptor of a composite state class X.
template <class X>
using StateClassBuilder = ClassDescriptorBuilder<X, ComplexStateModelDescriptor<X>>;

// What a composite state class X of the document owes the framework, taken from X's one descriptor.
// X names its stored type in typeName and lists its members in a static buildClassDescriptor(builder).
// A class that cannot be made without arguments is never created or cloned through the framework:
// its descriptor creates nothing and its clone is null.
template <class X, class Base>
class DescribedStateModel : public Base
{
public:
    using Base::Base;

    // Built on the first call, under the guard of a function-local static; read-only afterwards.
    static TypeDescriptor const& getStaticTypeDescriptor()
    {
        static auto const descriptor = []
        {
            StateClassBuilder<X> builder(X::typeName);
            X::buildClassDescriptor(builder);
            return builder.build();
        }();
        return *descriptor;
    }

    // The class descriptor proper; a versioned class hides this with the descriptor it wraps.
    static ComplexStateModelDescriptor<X> const& getStaticClassDescriptor()
    {
        return dynamic_cast<ComplexStateModelDescriptor<X> const&>(X::getStaticTypeDescriptor());
    }

    TypeDescriptor const& getTypeDescriptor() const override { return X::getStaticTypeDescriptor(); }

protected:
    std::unique_ptr<ComplexStateModel> createEmptyInstance() const override
    {
        if constexpr (std::is_default_constructible_v<X>)
            return std::make_unique<X>();
        else
            return nullptr;
    }

    ComplexStateModelDescriptorBase const& getComplexDescriptor() const override
    {
        return X::getStaticClassDescriptor();
    }

    void const* getSelf() const override { return static_cast<X const*>(this); }
};
