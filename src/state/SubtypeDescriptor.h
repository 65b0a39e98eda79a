#pragma once

#include "state/BoundTypeDescriptor.h"

// One subtype a pointer slot may hold, with the conversions between the stored pointer and the
// object its descriptor expects.
class SubtypeDescriptor
{
public:
    explicit SubtypeDescriptor(TypeDescriptor::Binding typeBinding);
    virtual ~SubtypeDescriptor() = default;

    virtual bool matches(void const* object) const = 0;
    // The pointer to store for an object of this subtype, made by its type's createInstance.
    virtual void* toPointer(void* subtypeObject) const = 0;
    // The object of this subtype a stored pointer points to.
    virtual void* fromPointer(void* storedPointer) const = 0;

    TypeDescriptor const& getType() const { return type.get(); }

private:
    BoundTypeDescriptor type;
};
