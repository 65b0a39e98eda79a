/*
 * Default descriptor behaviour: nothing can be created, there is no subtype, a value is never
 * empty, and no flag is set. Subclasses override what applies.
 */
#include "state/TypeDescriptor.h"

TypeDescriptor::TypeDescriptor(juce::String typeName) : name(std::move(typeName)) {}

void* TypeDescriptor::createInstance() const
{
    return nullptr;
}

TypeDescriptor const* TypeDescriptor::getSubtypeDescriptor(void const*) const
{
    return nullptr;
}

bool TypeDescriptor::isEmptyValue(void const*) const
{
    return false;
}

bool TypeDescriptor::hasFlag(Flag const&) const
{
    return false;
}
