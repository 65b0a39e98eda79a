#pragma once

#include "state/BoundTypeDescriptor.h"

// A sequence of elements of one type, stored as an "enumeration" node with positional children.
class EnumerationTypeDescriptor : public TypeDescriptor
{
public:
    using ElementFunction = std::function<void(int index, TypeDescriptor const& elementType, void* element)>;

    explicit EnumerationTypeDescriptor(TypeDescriptor const& elementType);
    explicit EnumerationTypeDescriptor(Binding elementTypeBinding);

    void visit(ValueVisitor& visitor, void* sequence) const override;
    void visit(TypeDescriptorVisitor& visitor) const override;

    virtual int getSize(void const* sequence) const = 0;
    virtual void resize(void* sequence, int count) const = 0;
    virtual void forEachElement(ElementFunction const& function, void* sequence) const = 0;
    TypeDescriptor const& getElementDescriptor() const { return elementType.get(); }
    // Called by the decoder after it has finished a sequence.
    virtual void finishDecoding(void* sequence) const;

private:
    BoundTypeDescriptor elementType;
};
