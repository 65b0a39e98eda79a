#pragma once

#include "state/TypeDescriptor.h"

#include <mutex>

// A type descriptor given at once or resolved through a binding on first use and then kept.
// Concurrent first uses resolve it once.
class BoundTypeDescriptor
{
public:
    explicit BoundTypeDescriptor(TypeDescriptor const& type);
    explicit BoundTypeDescriptor(TypeDescriptor::Binding binding);

    TypeDescriptor const& get() const;

private:
    TypeDescriptor::Binding binding;
    mutable std::once_flag resolved;
    mutable TypeDescriptor const* descriptor = nullptr;
};
