#pragma once

#include "state/ValueVisitor.h"

// What the value-tree encoder and decoder share: transient members are skipped, and a projection is
// stored exactly as the type it projects onto.
class TransientVersionedValueVisitor : public ValueVisitor
{
public:
    void visitMember(AbstractMember const& member, void* memberValue) override;
    // A member that is stored: neither the member nor its type is transient.
    virtual void visitStoredMember(AbstractMember const& member, void* memberValue) = 0;

    ValueVisitor* beginDiverse(DiverseTypeDescriptor const& type, void* value) override;
    void visitProjected(TypeDescriptor const& projectedType, void* projectedValue) override;
    void endDiverse(DiverseTypeDescriptor const& type, void* value, ValueVisitor* inner) override;
};
