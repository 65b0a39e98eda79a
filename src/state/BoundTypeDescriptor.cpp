#include "state/BoundTypeDescriptor.h"

BoundTypeDescriptor::BoundTypeDescriptor(TypeDescriptor const& type) : descriptor(&type)
{
    std::call_once(resolved, [] {});
}

BoundTypeDescriptor::BoundTypeDescriptor(TypeDescriptor::Binding bindingToUse)
    : binding(std::move(bindingToUse))
{
    jassert(binding != nullptr); // a type without a binding cannot be walked
}

TypeDescriptor const& BoundTypeDescriptor::get() const
{
    std::call_once(resolved, [this] { descriptor = &binding(); });
    return *descriptor;
}
