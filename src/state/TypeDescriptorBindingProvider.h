#pragma once

#include "state/ConcretePrimitiveTypeDescriptor.h"

#include <type_traits>

// The shared descriptor of a type T: the primitive one for bool, int, float and juce::String,
// otherwise the one T's static getter builds on first use.
template <class T>
class TypeDescriptorBindingProvider
{
public:
    static TypeDescriptor const& getTypeDescriptor()
    {
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                      std::is_same_v<T, juce::String>)
            return ConcretePrimitiveTypeDescriptor<T>::getInstance();
        else
            return T::getStaticTypeDescriptor();
    }

    // A lazily resolved form, for sequences and subtypes whose element type may not be built yet.
    static TypeDescriptor::Binding getTypeDescriptorBinding() { return &getTypeDescriptor; }
};
