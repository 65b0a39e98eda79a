#pragma once

#include "state/ActualSubtypeDescriptor.h"
#include "state/SubtypeDescriptorList.h"
#include "state/TypeDescriptorBindingProvider.h"

// Builds, once per element type T, the subtype list of slots holding a T*: T alone, with the
// default detector.
template <class T>
class SubtypeDescriptorListProvider
{
public:
    static SubtypeDescriptorList const& getList()
    {
        static SubtypeDescriptorList const list(
            std::make_unique<ActualSubtypeDescriptor<T, T>>(
                TypeDescriptorBindingProvider<T>::getTypeDescriptorBinding()),
            {}, std::make_unique<SubtypeDescriptorDetector>());
        return list;
    }
};
