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
    using Caster = std::function<void*(void*)>;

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

    // Converts the owner pointer handed to the member into the one its accessor expects.
    void setCaster(Caster newCaster) { m_caster = std::move(newCaster); }

protected:
    void* castOwner(void* ownerValue) const { return m_caster(ownerValue); }

private:
    juce::String name;
    TypeDescriptor const& type;
    ComplexTypeDescriptor const& owner;
    std::vector<TypeDescriptor::Flag const*> flags;
    int index = -1;
    Caster m_caster = [](void* ownerValue) { return ownerValue; };
};
