/*
 * Walks a pointer slot for two kinds of visitor. The value walk finds the subtype of the object
 * held and hands that object on. The type walk offers the default subtype first and then each
 * further one.
 */
#include "state/PointerTypeDescriptor.h"

#include "state/TypeDescriptorVisitor.h"
#include "state/ValueVisitor.h"

PointerTypeDescriptor::PointerTypeDescriptor(SubtypeDescriptorList const& subtypeList)
    : TypeDescriptor("pointer"), subtypes(subtypeList)
{
}

void PointerTypeDescriptor::visit(ValueVisitor& visitor, void* slot) const
{
    // A null object visitor skips the object, but endPointer still runs with that null, so begin
    // and end stay paired.
    auto* objectVisitor = visitor.beginPointer(*this, slot);
    if (objectVisitor != nullptr)
    {
        auto* pointer = get(slot);
        // The subtype is detected from the object itself, and its fromPointer turns the raw
        // pointer into what that subtype visits.
        auto const& subtype = subtypes.detect(pointer);
        objectVisitor->visitSubtype(subtype.getType(), subtype.fromPointer(pointer));
    }
    visitor.endPointer(*this, slot, objectVisitor);
}

void PointerTypeDescriptor::visit(TypeDescriptorVisitor& visitor) const
{
    auto* objectVisitor = visitor.beginPointer(*this);
    if (objectVisitor != nullptr)
    {
        objectVisitor->visitSubtype(subtypes.getDefaultSubtype().getType());
        for (auto& subtype : subtypes.getFurtherSubtypes())
            objectVisitor->visitSubtype(subtype->getType());
    }
    visitor.endPointer(*this, objectVisitor);
}
