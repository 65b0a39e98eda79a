#pragma once

#include "state/PointerTypeDescriptor.h"
#include "state/SubtypeDescriptorListProvider.h"

// A slot of type T* whose subtypes come from T's subtype list.
template <class T>
class StandardPointerTypeDescriptor final : public PointerTypeDescriptor
{
public:
    StandardPointerTypeDescriptor() : PointerTypeDescriptor(SubtypeDescriptorListProvider<T>::getList()) {}

    void* get(void* slot) const override { return *static_cast<T**>(slot); }
    void set(void* slot, void* object) const override { *static_cast<T**>(slot) = static_cast<T*>(object); }
};
