/*
 * Records a walk over a type descriptor as text entries in log, one per callback, so tests can
 * compare the order of begin, member, subtype and end calls with an expected list. Each begin
 * method returns this visitor itself, so the descriptor descends into the parts with the same log.
 * Members, element types and projected types are entered recursively, while a pointer's subtypes
 * are only named.
 */
#pragma once

#include "state/AbstractMember.h"
#include "state/ComplexTypeDescriptor.h"
#include "state/DiverseTypeDescriptor.h"
#include "state/EnumerationTypeDescriptor.h"
#include "state/PointerTypeDescriptor.h"
#include "state/PrimitiveTypeDescriptor.h"
#include "state/TypeDescriptorVisitor.h"

#include <string>
#include <vector>

// Logs the walk of a type.
class RecordingTypeVisitor final : public TypeDescriptorVisitor
{
public:
    std::vector<std::string> log;

    void visitPrimitive(PrimitiveTypeDescriptor const& type) override { add("primitive " + type.getName()); }

    TypeDescriptorVisitor* beginClass(ComplexTypeDescriptor const& type) override
    {
        add("class " + type.getName());
        return this;
    }

    void visitMember(AbstractMember const& member) override
    {
        add("member " + member.getName());
        member.getType().visit(*this);
    }

    void endClass(ComplexTypeDescriptor const& type, TypeDescriptorVisitor*) override
    {
        add("end " + type.getName());
    }

    TypeDescriptorVisitor* beginEnumeration(EnumerationTypeDescriptor const&) override
    {
        add("enumeration");
        return this;
    }

    // Entering the element type puts its own entries between "enumeration" and "end enumeration";
    // no separate element entry is written.
    void visitElementType(TypeDescriptor const& type) override { type.visit(*this); }
    void endEnumeration(EnumerationTypeDescriptor const&, TypeDescriptorVisitor*) override
    {
        add("end enumeration");
    }

    TypeDescriptorVisitor* beginPointer(PointerTypeDescriptor const&) override
    {
        add("pointer");
        return this;
    }

    // Subtypes are logged by name only and not entered, so a pointer shows one "subtype" line per
    // subtype and no class entries for it.
    void visitSubtype(TypeDescriptor const& type) override { add("subtype " + type.getName()); }
    void endPointer(PointerTypeDescriptor const&, TypeDescriptorVisitor*) override { add("end pointer"); }

    TypeDescriptorVisitor* beginDiverse(DiverseTypeDescriptor const& type) override
    {
        add("diverse " + type.getName());
        return this;
    }

    void visitProjected(TypeDescriptor const& type) override { type.visit(*this); }
    void endDiverse(DiverseTypeDescriptor const&, TypeDescriptorVisitor*) override { add("end diverse"); }

private:
    // Converts the JUCE string so the log can be compared with std::vector<std::string> literals.
    void add(juce::String const& entry) { log.push_back(entry.toStdString()); }
};
