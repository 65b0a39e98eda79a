/*
 * Declares the single descriptor for each supported primitive type. The private constructor leaves
 * getInstance as the only way to get one, and every conversion override takes an untyped pointer
 * that must point to a T.
 */
#pragma once

#include "state/PrimitiveTypeDescriptor.h"

// The descriptor of bool, int, float or juce::String; one shared instance per type.
template <class T>
class ConcretePrimitiveTypeDescriptor final : public PrimitiveTypeDescriptor
{
public:
    static ConcretePrimitiveTypeDescriptor const& getInstance();

    void* createInstance() const override;
    void fromString(juce::String const& text, void* value) const override;
    juce::String toString(void const* value) const override;
    void fromVar(juce::var const& stored, void* value) const override;
    juce::var toVar(void const* value) const override;

private:
    ConcretePrimitiveTypeDescriptor();
};

// Stop other translation units from instantiating these, so only these four types link.
extern template class ConcretePrimitiveTypeDescriptor<bool>;
extern template class ConcretePrimitiveTypeDescriptor<int>;
extern template class ConcretePrimitiveTypeDescriptor<float>;
extern template class ConcretePrimitiveTypeDescriptor<juce::String>;
