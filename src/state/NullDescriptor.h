#pragma once

#include "state/TypeDescriptor.h"

// A type that is never stored nor hashed: walking it does nothing.
class NullDescriptor final : public TypeDescriptor
{
public:
    explicit NullDescriptor(juce::String typeName);

    void visit(ValueVisitor& visitor, void* value) const override;
    void visit(TypeDescriptorVisitor& visitor) const override;
};
