#pragma once

#include "state/TypeDescriptor.h"

// A single primitive value with its text form and its stored form as a juce::var.
class PrimitiveTypeDescriptor : public TypeDescriptor
{
public:
    using TypeDescriptor::TypeDescriptor;

    void visit(ValueVisitor& visitor, void* value) const override;
    void visit(TypeDescriptorVisitor& visitor) const override;

    virtual void fromString(juce::String const& text, void* value) const = 0;
    virtual juce::String toString(void const* value) const = 0;
    virtual void fromVar(juce::var const& stored, void* value) const = 0;
    virtual juce::var toVar(void const* value) const = 0;
};
