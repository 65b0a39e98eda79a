#pragma once

#include "state/TypeDescriptor.h"

// Member flag: changes of the member's model leave the document's dirty flag alone.
class NoDirtyFlag final : public TypeDescriptor::Flag
{
public:
    static NoDirtyFlag const& get();

private:
    NoDirtyFlag() = default;
};
