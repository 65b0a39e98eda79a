#pragma once

class AbstractMember;
class ComplexTypeDescriptor;
class DiverseTypeDescriptor;
class EnumerationTypeDescriptor;
class PointerTypeDescriptor;
class PrimitiveTypeDescriptor;
class ServiceProvider;
class TypeDescriptor;

// Walks a type and a value together (the value-tree codec). Each "begin" returns the visitor for
// the parts, or null to skip them; the matching "end" gets that visitor back.
class ValueVisitor
{
public:
    virtual ~ValueVisitor() = default;

    // The registry handed to projections and version translators.
    virtual ServiceProvider* getServiceProvider() = 0;
    virtual bool isUpdating() const = 0;
    virtual bool isEncoding() const = 0;
    virtual bool isDecoding() const = 0;

    virtual void visitPrimitive(PrimitiveTypeDescriptor const& type, void* value) = 0;

    virtual ValueVisitor* beginClass(ComplexTypeDescriptor const& type, void* value) = 0;
    virtual void visitMember(AbstractMember const& member, void* memberValue) = 0;
    virtual void endClass(ComplexTypeDescriptor const& type, void* value, ValueVisitor* memberVisitor) = 0;

    virtual ValueVisitor* beginEnumeration(EnumerationTypeDescriptor const& type, void* sequence,
                                           int& count) = 0;
    virtual void visitElement(int index, TypeDescriptor const& elementType, void* element) = 0;
    virtual void endEnumeration(EnumerationTypeDescriptor const& type, void* sequence,
                                ValueVisitor* elementVisitor) = 0;

    virtual ValueVisitor* beginPointer(PointerTypeDescriptor const& type, void* slot) = 0;
    virtual void visitSubtype(TypeDescriptor const& subtypeType, void* object) = 0;
    virtual void endPointer(PointerTypeDescriptor const& type, void* slot, ValueVisitor* objectVisitor) = 0;

    virtual ValueVisitor* beginDiverse(DiverseTypeDescriptor const& type, void* value) = 0;
    virtual void visitProjected(TypeDescriptor const& projectedType, void* projectedValue) = 0;
    virtual void endDiverse(DiverseTypeDescriptor const& type, void* value, ValueVisitor* inner) = 0;
};
