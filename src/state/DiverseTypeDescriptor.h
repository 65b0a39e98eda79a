#pragma once

#include "state/TypeDescriptor.h"

// A value whose stored form the subclass decides; the base stores and hashes nothing.
class DiverseTypeDescriptor : public TypeDescriptor
{
public:
    using TypeDescriptor::TypeDescriptor;

    void visit(ValueVisitor& visitor, void* value) const override;
    void visit(TypeDescriptorVisitor& visitor) const override;

    virtual void visitValue(ValueVisitor& visitor, void* value, ValueVisitor* inner) const;
    virtual void acceptTypeVisitor(TypeDescriptorVisitor& visitor, TypeDescriptorVisitor* inner) const;
};
