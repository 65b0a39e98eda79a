#pragma once

#include "state/TypeDescriptorVisitor.h"

#include <juce_core/juce_core.h>

#include <vector>

// Writes the canonical signature of a stored layout: every stored type with the keys of its members,
// sorted so that member order does not count, and the newest version of the root. Two layouts have
// the same signature exactly when they store the same documents. One creator serves one walk.
class TypeDescriptorHashCreator final : public TypeDescriptorVisitor
{
public:
    TypeDescriptorHashCreator();

    // The signature of the layout described by root.
    static juce::String createSignature(TypeDescriptor const& root);
    // The MD5 digest of the signature's UTF-8 bytes, as 32 lowercase hexadecimal digits.
    static juce::String createHash(TypeDescriptor const& root);

    void visitPrimitive(PrimitiveTypeDescriptor const& type) override;

    TypeDescriptorVisitor* beginClass(ComplexTypeDescriptor const& type) override;
    void visitMember(AbstractMember const& member) override;
    void endClass(ComplexTypeDescriptor const& type, TypeDescriptorVisitor* memberVisitor) override;

    TypeDescriptorVisitor* beginEnumeration(EnumerationTypeDescriptor const& type) override;
    void visitElementType(TypeDescriptor const& elementType) override;
    void endEnumeration(EnumerationTypeDescriptor const& type,
                        TypeDescriptorVisitor* elementVisitor) override;

    TypeDescriptorVisitor* beginPointer(PointerTypeDescriptor const& type) override;
    void visitSubtype(TypeDescriptor const& subtypeType) override;
    void endPointer(PointerTypeDescriptor const& type, TypeDescriptorVisitor* objectVisitor) override;

    TypeDescriptorVisitor* beginDiverse(DiverseTypeDescriptor const& type) override;
    void visitProjected(TypeDescriptor const& projectedType) override;
    void endDiverse(DiverseTypeDescriptor const& type, TypeDescriptorVisitor* inner) override;

private:
    // A type with parts being walked: the texts of its parts so far, and the tag and label it put aside.
    struct Level
    {
        juce::StringArray childTexts;
        juce::String savedTag;
        juce::String savedLabel;
    };

    void enterLevel();
    void leaveLevel(TypeDescriptor const& type);

    // Innermost last; the first collects the text of the type walked.
    std::vector<Level> levels;
    // The qualifier written after the next type's name; after a walk, the text of the type walked.
    juce::String tag{"-"};
    // The member key under which the next type is reached.
    juce::String label;
};
