#pragma once

#include "state/ComplexStateModelMemberProvider.h"

#include <vector>

// What a composite model needs of its class descriptor: one member provider per member, in order.
class ComplexStateModelDescriptorBase
{
public:
    virtual ~ComplexStateModelDescriptorBase() = default;

    virtual std::vector<ComplexStateModelMemberProvider const*> getMemberProviders() const = 0;
};
