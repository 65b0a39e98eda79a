/*
 * Filters transient members out of a value walk and walks a diverse value only as its projection,
 * using this same visitor.
 */
#include "state/TransientVersionedValueVisitor.h"

#include "state/AbstractMember.h"
#include "state/TransientFlag.h"

void TransientVersionedValueVisitor::visitMember(AbstractMember const& member, void* memberValue)
{
    auto const& transient = TransientFlag::get();
    // A member is skipped when either the member itself or its type carries the transient flag.
    if (!member.hasFlag(transient) && !member.getType().hasFlag(transient))
        visitStoredMember(member, memberValue);
}

ValueVisitor* TransientVersionedValueVisitor::beginDiverse(DiverseTypeDescriptor const&, void*)
{
    return this;
}

void TransientVersionedValueVisitor::visitProjected(TypeDescriptor const& projectedType, void* projectedValue)
{
    projectedType.visit(*this, projectedValue);
}

void TransientVersionedValueVisitor::endDiverse(DiverseTypeDescriptor const&, void*, ValueVisitor*) {}
