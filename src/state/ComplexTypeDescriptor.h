#pragma once

#include "state/AbstractMember.h"
#include "state/TypeDescriptor.h"

#include <vector>

// A record with named members, visited, stored and hashed in the order the members were added.
class ComplexTypeDescriptor : public TypeDescriptor
{
public:
    using TypeDescriptor::TypeDescriptor;

    void visit(ValueVisitor& visitor, void* value) const override;
    void visit(TypeDescriptorVisitor& visitor) const override;

    // Numbers the member by its position; a later member with the same name wins the name lookup.
    void addMember(AbstractMember& member);
    std::vector<AbstractMember*> const& getMembers() const { return members; }
    AbstractMember* findMember(juce::String const& memberName) const;

    // Called by the decoder once it has finished a value of this type.
    virtual void valueDecoded(void* value) const;

    // Only while the descriptor is being built.
    void setTypeName(juce::String typeName) { setName(std::move(typeName)); }

private:
    std::vector<AbstractMember*> members;
    juce::HashMap<juce::String, AbstractMember*> membersByName;
};
