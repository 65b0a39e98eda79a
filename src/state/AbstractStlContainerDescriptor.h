/*
 * Gives the enumeration operations of a descriptor over a standard vector C. Each operation casts
 * the untyped sequence pointer back to C, so that pointer must address a C.
 */
#pragma once

#include "state/DescribedValue.h"
#include "state/EnumerationTypeDescriptor.h"

// The sequence operations over a standard vector C whose elements have their own descriptor.
template <class C>
class AbstractStlContainerDescriptor : public EnumerationTypeDescriptor
{
public:
    using EnumerationTypeDescriptor::EnumerationTypeDescriptor;

    // The caller owns the new, empty C.
    void* createInstance() const override { return new C(); }

    int getSize(void const* sequence) const override { return static_cast<int>(container(sequence).size()); }

    // Lengthens with default-constructed elements.
    void resize(void* sequence, int count) const override
    {
        // A negative count is clamped to 0, which empties the vector. Shortening drops the
        // elements at the end.
        container(sequence).resize(static_cast<typename C::size_type>(juce::jmax(0, count)));
    }

    void forEachElement(ElementFunction const& function, void* sequence) const override
    {
        auto& elements = container(sequence);
        // The function receives each index, the element descriptor and the described element, in
        // order.
        for (size_t i = 0; i < elements.size(); ++i)
            function(static_cast<int>(i), getElementDescriptor(), describedPointerTo(elements[i]));
    }

private:
    static C& container(void* sequence) { return *static_cast<C*>(sequence); }
    static C const& container(void const* sequence) { return *static_cast<C const*>(sequence); }
};
