#pragma once

#include "state/TypeDescriptor.h"

// Member flag: the member is neither stored nor hashed, and its changes leave the dirty flag alone.
class TransientFlag final : public TypeDescriptor::Flag
{
public:
    static TransientFlag const& get();

private:
    TransientFlag() = default;
};
