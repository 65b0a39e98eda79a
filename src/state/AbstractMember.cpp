/*
 * Keeps a class member's name, type, owner, flags and index.
 */
#include "state/AbstractMember.h"

#include <algorithm>

AbstractMember::AbstractMember(juce::String key, TypeDescriptor const& memberType,
                               ComplexTypeDescriptor const& ownerType)
    : name(std::move(key)), type(memberType), owner(ownerType)
{
}

void AbstractMember::addFlag(TypeDescriptor::Flag const& flag)
{
    // Flags are compared by address, and adding one twice stores it twice.
    flags.push_back(&flag);
}

bool AbstractMember::hasFlag(TypeDescriptor::Flag const& flag) const
{
    return std::find(flags.begin(), flags.end(), &flag) != flags.end();
}
