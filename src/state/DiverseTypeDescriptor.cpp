/*
 * Brackets a diverse value or type between the visitor's begin and end calls. What happens in
 * between is left to visitValue and acceptTypeVisitor, which do nothing in this base.
 */
#include "state/DiverseTypeDescriptor.h"

#include "state/TypeDescriptorVisitor.h"
#include "state/ValueVisitor.h"

void DiverseTypeDescriptor::visit(ValueVisitor& visitor, void* value) const
{
    auto* inner = visitor.beginDiverse(*this, value);
    // inner is passed on unchecked, so an override receives it even when beginDiverse returned
    // null.
    visitValue(visitor, value, inner);
    visitor.endDiverse(*this, value, inner);
}

void DiverseTypeDescriptor::visit(TypeDescriptorVisitor& visitor) const
{
    auto* inner = visitor.beginDiverse(*this);
    acceptTypeVisitor(visitor, inner);
    visitor.endDiverse(*this, inner);
}

void DiverseTypeDescriptor::visitValue(ValueVisitor&, void*, ValueVisitor*) const {}

void DiverseTypeDescriptor::acceptTypeVisitor(TypeDescriptorVisitor&, TypeDescriptorVisitor*) const {}
