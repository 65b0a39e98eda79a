/*
 * Walks a sequence as an "enumeration" node. For values, the visitor may change the element count
 * before the elements are visited, and the sequence is resized to match. For the type, the visitor
 * gets the element type once. In both cases the begin call may return null to skip the children,
 * and the end call is still made.
 */
#include "state/EnumerationTypeDescriptor.h"

#include "state/TypeDescriptorVisitor.h"
#include "state/ValueVisitor.h"

EnumerationTypeDescriptor::EnumerationTypeDescriptor(TypeDescriptor const& type)
    : TypeDescriptor("enumeration"), elementType(type)
{
}

EnumerationTypeDescriptor::EnumerationTypeDescriptor(Binding binding)
    : TypeDescriptor("enumeration"), elementType(std::move(binding))
{
}

void EnumerationTypeDescriptor::visit(ValueVisitor& visitor, void* sequence) const
{
    auto const currentCount = getSize(sequence);
    auto count = currentCount;
    auto* elementVisitor = visitor.beginEnumeration(*this, sequence, count);
    // A visitor that reports a different count, e.g. 3 where the sequence held 5, gets a sequence
    // of 3 before any element is visited.
    if (count != currentCount)
        resize(sequence, count);
    if (elementVisitor != nullptr)
        forEachElement([elementVisitor](int index, TypeDescriptor const& type, void* element)
                       { elementVisitor->visitElement(index, type, element); },
                       sequence);
    visitor.endEnumeration(*this, sequence, elementVisitor);
}

void EnumerationTypeDescriptor::visit(TypeDescriptorVisitor& visitor) const
{
    auto* elementVisitor = visitor.beginEnumeration(*this);
    if (elementVisitor != nullptr)
        elementVisitor->visitElementType(getElementDescriptor());
    visitor.endEnumeration(*this, elementVisitor);
}

void EnumerationTypeDescriptor::finishDecoding(void*) const {}
