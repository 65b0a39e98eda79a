#pragma once

#include "state/PointerTypeDescriptor.h"
#include "state/SubtypeDescriptorListProvider.h"

// A slot of type T* that owns its object: storing another pointer deletes the object held before, so
// a decoder that replaces or empties the slot leaks nothing.
template <class T>
class OwningPointerTypeDescriptor final : public PointerTypeDescriptor
{
public:
    OwningPointerTypeDescriptor() : PointerTypeDescriptor(SubtypeDescriptorListProvider<T>::getList()) {}

    void* get(void* slot) const override { return *static_cast<T**>(slot); }

    void set(void* slot, void* object) const override
    {
        auto*& held = *static_cast<T**>(slot);
        if (held != object)
            delete std::exchange(held, static_cast<T*>(object));
    }
};
