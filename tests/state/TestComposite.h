/*
 * Gives a test composite X its type descriptor and the hooks ComplexStateModel requires, so X only
 * declares typeName and a static describe(builder). The descriptor is built once, on the first
 * call, into a function-local static that every override returns. createEmptyInstance makes a
 * default X, and getSelf points at the X object.
 */
#pragma once

#include "state/ClassDescriptorBuilder.h"
#include "state/ComplexStateModel.h"

// Supplies what a concrete composite owes its base; X lists its members in a static describe(builder).
template <class X, class Base = ComplexStateModel>
class TestComposite : public Base
{
public:
    using Builder = ClassDescriptorBuilder<X, ComplexStateModelDescriptor<X>>;

    static ComplexStateModelDescriptor<X> const& getStaticTypeDescriptor()
    {
        static auto const descriptor = []
        {
            Builder builder(X::typeName);
            X::describe(builder);
            return builder.build();
        }();
        // dynamic_cast on a reference throws std::bad_cast if build() did not produce this
        // descriptor type.
        return dynamic_cast<ComplexStateModelDescriptor<X> const&>(*descriptor);
    }

    TypeDescriptor const& getTypeDescriptor() const override { return getStaticTypeDescriptor(); }

protected:
    std::unique_ptr<ComplexStateModel> createEmptyInstance() const override { return std::make_unique<X>(); }
    ComplexStateModelDescriptorBase const& getComplexDescriptor() const override
    {
        return getStaticTypeDescriptor();
    }
    void const* getSelf() const override { return static_cast<X const*>(this); }
};
