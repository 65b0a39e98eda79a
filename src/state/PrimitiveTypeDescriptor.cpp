/*
 * A primitive has no parts, so each walk ends here with a single call that passes the descriptor,
 * and the value when there is one.
 */
#include "state/PrimitiveTypeDescriptor.h"

#include "state/TypeDescriptorVisitor.h"
#include "state/ValueVisitor.h"

void PrimitiveTypeDescriptor::visit(ValueVisitor& visitor, void* value) const
{
    visitor.visitPrimitive(*this, value);
}

void PrimitiveTypeDescriptor::visit(TypeDescriptorVisitor& visitor) const
{
    visitor.visitPrimitive(*this);
}
