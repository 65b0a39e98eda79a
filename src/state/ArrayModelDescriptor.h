#pragma once

#include "state/EnumerationTypeDescriptor.h"
#include "state/OwningPointerTypeDescriptor.h"

// Describes an array model A as an "enumeration" of element slots. Whatever a document holds, a
// decoded array ends with exactly A::numElements elements: surplus stored elements are not read,
// missing ones are made as defaults.
template <class A>
class ArrayModelDescriptor final : public EnumerationTypeDescriptor
{
    using Element = typename A::Element;

public:
    static ArrayModelDescriptor const& getShared()
    {
        static ArrayModelDescriptor const descriptor;
        return descriptor;
    }

    void* createInstance() const override { return new A(); }

    int getSize(void const* sequence) const override { return slots(sequence).size(); }

    // Never more slots than the array has elements; removed elements are deleted, new slots are empty.
    void resize(void* sequence, int count) const override
    {
        auto& elements = slots(sequence);
        auto const target = juce::jlimit(0, A::numElements, count);
        if (elements.size() > target)
            elements.removeRange(target, elements.size() - target);
        while (elements.size() < target)
            elements.add(nullptr);
    }

    void forEachElement(ElementFunction const& function, void* sequence) const override
    {
        auto& elements = slots(sequence);
        for (int i = 0; i < elements.size(); ++i)
            function(i, getElementDescriptor(), elements.getRawDataPointer() + i);
    }

    // Fills every empty or missing slot with a default element.
    void finishDecoding(void* sequence) const override
    {
        auto& elements = slots(sequence);
        resize(sequence, A::numElements);
        for (int i = 0; i < A::numElements; ++i)
            if (elements[i] == nullptr)
                elements.set(i, A::createElement().release());
    }

private:
    ArrayModelDescriptor() : EnumerationTypeDescriptor(getSlotDescriptor()) {}

    static OwningPointerTypeDescriptor<Element> const& getSlotDescriptor()
    {
        static OwningPointerTypeDescriptor<Element> const descriptor;
        return descriptor;
    }

    static juce::OwnedArray<Element>& slots(void* sequence) { return static_cast<A*>(sequence)->elements; }
    static juce::OwnedArray<Element> const& slots(void const* sequence)
    {
        return static_cast<A const*>(sequence)->elements;
    }
};
