#pragma once

#include "state/SubtypeDescriptorList.h"
#include "state/TypeDescriptor.h"

// A slot holding a pointer to an object of one of several subtypes; the object stands in the
// slot's place when stored.
class PointerTypeDescriptor : public TypeDescriptor
{
public:
    explicit PointerTypeDescriptor(SubtypeDescriptorList const& subtypeList);

    void visit(ValueVisitor& visitor, void* slot) const override;
    void visit(TypeDescriptorVisitor& visitor) const override;

    virtual void* get(void* slot) const = 0;
    // Stores the pointer; the object previously held is left to the slot's owner.
    virtual void set(void* slot, void* object) const = 0;

    SubtypeDescriptorList const& getSubtypes() const { return subtypes; }

private:
    SubtypeDescriptorList const& subtypes;
};
