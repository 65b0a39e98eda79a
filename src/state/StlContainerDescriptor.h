#pragma once

#include "state/AbstractStlContainerDescriptor.h"
#include "state/TypeDescriptorBindingProvider.h"

// A standard vector C whose element type is resolved on first use from its value type's binding.
template <class C>
class StlContainerDescriptor final : public AbstractStlContainerDescriptor<C>
{
public:
    StlContainerDescriptor()
        : AbstractStlContainerDescriptor<C>(
              TypeDescriptorBindingProvider<typename C::value_type>::getTypeDescriptorBinding())
    {
    }
};
