#pragma once

#include "state/TypeDescriptor.h"
#include "state/VariableDescriptor.h"

#include <functional>
#include <vector>

class ComplexTypeDescriptor;

// What every class member has: its key, type, owner, flags and position in its class.
class AbstractMember : public VariableDescriptor
{
public:
    AbstractMember(juce::String key, TypeDescriptor const& memberType,
                   ComplexTypeDescriptor const& ownerType);

    juce::String const& getName() const { return name; }
    TypeDescriptor const& getType() const { return type; }
    ComplexTypeDescriptor const& getOwner() const { return owner; }

    // -1 until the member is added to its class.
    int getIndex() const { return index; }
    void setIndex(int newIndex) { index = newIndex; }

    void addFlag(TypeDescriptor::Flag const& flag);
    bool hasFlag(TypeDescriptor::Flag const& flag) const;
    std::vector<TypeDescriptor::Flag const*> const& getFlags() const { return flags; }

private:
    juce::String name;
    TypeDescriptor const& type;
    ComplexTypeDescriptor const& owner;
    std::vector<TypeDescriptor::Flag const*> flags;
    int index = -1;

protected:
    // From the owner pointer a member is handed to the pointer its accessor expects: the identity, as
    // every owner is handed as the class that declares the member.
    std::function<void*(void*)> m_caster = [](void* ownerValue) { return ownerValue; };
};
