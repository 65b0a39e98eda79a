/*
 * Walks a record type's members in the order they were added, for both value visitors and type
 * visitors, and gives each added member a position index and a name lookup.
 */
#include "state/ComplexTypeDescriptor.h"

#include "state/TypeDescriptorVisitor.h"
#include "state/ValueVisitor.h"

void ComplexTypeDescriptor::visit(ValueVisitor& visitor, void* value) const
{
    auto* memberVisitor = visitor.beginClass(*this, value);
    // When beginClass returns null, the members are skipped, but endClass is still called with
    // that null member visitor.
    if (memberVisitor != nullptr)
        for (auto* member : members)
            member->visitValue(*memberVisitor, value);
    visitor.endClass(*this, value, memberVisitor);
}

void ComplexTypeDescriptor::visit(TypeDescriptorVisitor& visitor) const
{
    auto* memberVisitor = visitor.beginClass(*this);
    if (memberVisitor != nullptr)
        for (auto* member : members)
            memberVisitor->visitMember(*member);
    visitor.endClass(*this, memberVisitor);
}

void ComplexTypeDescriptor::addMember(AbstractMember& member)
{
    // The index is the member count before insertion: the first member gets 0 and the third gets
    // 2.
    member.setIndex(static_cast<int>(members.size()));
    members.push_back(&member);
    membersByName.set(member.getName(), &member);
}

AbstractMember* ComplexTypeDescriptor::findMember(juce::String const& memberName) const
{
    // An unknown name gives a null pointer, the value juce::HashMap returns for a missing key.
    return membersByName[memberName];
}

void ComplexTypeDescriptor::valueDecoded(void*) const {}
