#pragma once

#include "state/ActualSubtypeDescriptor.h"
#include "state/SubtypeDescriptorList.h"
#include "state/SubtypeDescriptorListProviderBase.h"
#include "state/TypeDescriptorBindingProvider.h"

// Builds, once per element type T, the subtype list of slots holding a T*: T alone, with the detector
// the base creates or else the default one.
template <class T>
class SubtypeDescriptorListProvider : public SubtypeDescriptorListProviderBase<T>
{
public:
    static SubtypeDescriptorList const& getList()
    {
        static SubtypeDescriptorList const list(
            std::make_unique<ActualSubtypeDescriptor<T, T>>(
                TypeDescriptorBindingProvider<T>::getTypeDescriptorBinding()),
            {}, detector());
        return list;
    }

private:
    static std::unique_ptr<SubtypeDescriptorDetector> detector()
    {
        auto own = SubtypeDescriptorListProviderBase<T>::createDetector();
        return own != nullptr ? std::move(own) : std::make_unique<SubtypeDescriptorDetector>();
    }
};
