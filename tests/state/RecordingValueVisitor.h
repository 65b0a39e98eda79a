/*
 * Records a walk over a value as text entries in log and can also act on that walk. With decoding
 * set it writes storedValue into each primitive, countToSet overwrites the element count a
 * sequence reports, and skipParts makes each begin method return null so the descriptor does not
 * descend into the parts. Each primitive entry holds the type name and the value text after any
 * write, so a decode shows the stored result.
 */
#pragma once

#include "state/AbstractMember.h"
#include "state/ComplexTypeDescriptor.h"
#include "state/DiverseTypeDescriptor.h"
#include "state/EnumerationTypeDescriptor.h"
#include "state/PointerTypeDescriptor.h"
#include "state/PrimitiveTypeDescriptor.h"
#include "state/ValueVisitor.h"

#include <optional>
#include <string>
#include <vector>

// Logs the walk of a value; as a decoder it writes storedValue into every primitive it meets.
class RecordingValueVisitor final : public ValueVisitor
{
public:
    std::vector<std::string> log;
    // Drives both isEncoding and isDecoding, which are always opposite.
    bool decoding = false;
    std::optional<juce::var> storedValue;
    // When set, it replaces the count passed by reference to beginEnumeration after the old count
    // is logged: a two-element vector with countToSet 3 logs "enumeration 2", and the sequence
    // test then expects three elements to be visited.
    std::optional<int> countToSet;
    bool skipParts = false;

    ServiceProvider* getServiceProvider() override { return nullptr; }
    bool isUpdating() const override { return false; }
    bool isEncoding() const override { return !decoding; }
    bool isDecoding() const override { return decoding; }

    void visitPrimitive(PrimitiveTypeDescriptor const& type, void* value) override
    {
        // Writes only when decoding and a value was given; otherwise the primitive is only read
        // and logged.
        if (decoding && storedValue.has_value())
            type.fromVar(*storedValue, value);
        add("primitive " + type.getName() + " " + type.toString(value));
    }

    ValueVisitor* beginClass(ComplexTypeDescriptor const& type, void*) override
    {
        add("class " + type.getName());
        return parts();
    }

    void visitMember(AbstractMember const& member, void* value) override
    {
        add("member " + member.getName());
        member.getType().visit(*this, value);
    }

    void endClass(ComplexTypeDescriptor const& type, void*, ValueVisitor*) override
    {
        add("end " + type.getName());
    }

    ValueVisitor* beginEnumeration(EnumerationTypeDescriptor const&, void*, int& count) override
    {
        add("enumeration " + juce::String(count));
        if (countToSet.has_value())
            count = *countToSet;
        return parts();
    }

    void visitElement(int index, TypeDescriptor const& type, void* element) override
    {
        add("element " + juce::String(index));
        type.visit(*this, element);
    }

    void endEnumeration(EnumerationTypeDescriptor const&, void*, ValueVisitor*) override
    {
        add("end enumeration");
    }

    ValueVisitor* beginPointer(PointerTypeDescriptor const&, void*) override
    {
        add("pointer");
        return parts();
    }

    // A null object is logged with the suffix " null" and not entered, because there is no
    // instance to walk.
    void visitSubtype(TypeDescriptor const& type, void* object) override
    {
        add("subtype " + type.getName() + (object == nullptr ? " null" : ""));
        if (object != nullptr)
            type.visit(*this, object);
    }

    void endPointer(PointerTypeDescriptor const&, void*, ValueVisitor*) override { add("end pointer"); }

    ValueVisitor* beginDiverse(DiverseTypeDescriptor const& type, void*) override
    {
        add("diverse " + type.getName());
        return parts();
    }

    void visitProjected(TypeDescriptor const& type, void* value) override { type.visit(*this, value); }

    void endDiverse(DiverseTypeDescriptor const&, void*, ValueVisitor*) override { add("end diverse"); }

private:
    void add(juce::String const& entry) { log.push_back(entry.toStdString()); }
    // Null tells the descriptor to skip the parts; the tests still expect the end entry to be
    // logged after the begin entry.
    ValueVisitor* parts() { return skipParts ? nullptr : this; }
};
