#pragma once

#include "state/ArrayModelDescriptor.h"
#include "state/ConstructableArrayModel.h"
#include "state/EnumValueCount.h"

// One element model of type T for each value of the enumeration E, each made by T's default
// construction unless the owner gives a factory.
template <class T, class E>
class EnumArrayModel final
    : public ConstructableArrayModel<T, EnumValueCount<E>::value, E, EnumArrayModel<T, E>, true>
{
    using Base = ConstructableArrayModel<T, EnumValueCount<E>::value, E, EnumArrayModel<T, E>, true>;

public:
    using Base::Base;

    TypeDescriptor const& getTypeDescriptor() const override { return getStaticTypeDescriptor(); }
    static TypeDescriptor const& getStaticTypeDescriptor()
    {
        return ArrayModelDescriptor<EnumArrayModel>::getShared();
    }
};
