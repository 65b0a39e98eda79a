/*
 * Interface for walking type descriptors without values. A primitive takes one call. Classes,
 * enumerations, pointers and diverse types take a begin, one call per member, element type,
 * subtype or projection, and an end. A part's callback receives only the part; descending into it
 * is left to the visitor, as TypeDescriptorHashCreator does by calling visit on it.
 */
#pragma once

class AbstractMember;
class ComplexTypeDescriptor;
class DiverseTypeDescriptor;
class EnumerationTypeDescriptor;
class PointerTypeDescriptor;
class PrimitiveTypeDescriptor;
class TypeDescriptor;

// Walks a type alone (the structural hash). Each "begin" returns the visitor for the parts, or null.
class TypeDescriptorVisitor
{
public:
    virtual ~TypeDescriptorVisitor() = default;

    virtual void visitPrimitive(PrimitiveTypeDescriptor const& type) = 0;

    virtual TypeDescriptorVisitor* beginClass(ComplexTypeDescriptor const& type) = 0;
    // The member's name, flags and type are reachable through it.
    virtual void visitMember(AbstractMember const& member) = 0;
    virtual void endClass(ComplexTypeDescriptor const& type, TypeDescriptorVisitor* memberVisitor) = 0;

    virtual TypeDescriptorVisitor* beginEnumeration(EnumerationTypeDescriptor const& type) = 0;
    virtual void visitElementType(TypeDescriptor const& elementType) = 0;
    virtual void endEnumeration(EnumerationTypeDescriptor const& type,
                                TypeDescriptorVisitor* elementVisitor) = 0;

    virtual TypeDescriptorVisitor* beginPointer(PointerTypeDescriptor const& type) = 0;
    // Called for a subtype a pointer slot may hold.
    virtual void visitSubtype(TypeDescriptor const& subtypeType) = 0;
    virtual void endPointer(PointerTypeDescriptor const& type, TypeDescriptorVisitor* objectVisitor) = 0;

    virtual TypeDescriptorVisitor* beginDiverse(DiverseTypeDescriptor const& type) = 0;
    // The type a diverse value is stored as.
    virtual void visitProjected(TypeDescriptor const& projectedType) = 0;
    virtual void endDiverse(DiverseTypeDescriptor const& type, TypeDescriptorVisitor* inner) = 0;
};
