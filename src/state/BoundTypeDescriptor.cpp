/*
 * Returns a directly given descriptor as it is. A binding is called once under std::call_once, and
 * its result is cached for every later call.
 */
#include "state/BoundTypeDescriptor.h"

BoundTypeDescriptor::BoundTypeDescriptor(TypeDescriptor const& type) : descriptor(&type) {}

BoundTypeDescriptor::BoundTypeDescriptor(TypeDescriptor::Binding bindingToUse)
    : binding(std::move(bindingToUse))
{
    jassert(binding != nullptr); // a type without a binding cannot be walked
}

TypeDescriptor const& BoundTypeDescriptor::get() const
{
    if (binding != nullptr)
        std::call_once(resolved, [this] { descriptor = &binding(); });
    return *descriptor;
}
